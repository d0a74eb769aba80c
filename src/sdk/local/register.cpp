#include "sdk/local/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "sdk/local/local_mediation.h"
#include "sdk/local/local_plugins.h"
#include "sdk/local/local_remote_values.h"
#include "sdk/local/local_reports.h"
#include "sdk/local/local_store.h"
#include "sdk/local/local_vibration.h"
#include "sdk/local/screens.h"
#include "sdk/local/service_thread.h"

namespace Sdk {
namespace {

template <class StandIn>
StandIn* Install() {
    const auto standIn = std::make_shared<StandIn>();
    StandIn::DefaultInstance() = standIn;
    return standIn.get();
}

} // namespace

void RegisterLocalServices() {
    RegisterComponents<PlaceholderAdvert, PlaceholderBanner, StoreDialog>();

    Install<LocalAnalytics>();
    Install<LocalAppReview>();
    Install<LocalAppUpdate>();
    Install<LocalAttribution>();
    Install<LocalRemoteValues>();
    Install<LocalVibration>();
    Runtime::On(Phase::Input) += &ServiceThread::RunDueJobs;
    Runtime::On(Phase::Input) += {Install<LocalMediation>(), &LocalMediation::Update};
    Runtime::On(Phase::EndOfFrame) += {Install<LocalStore>(), &LocalStore::SettleDeliveries};
}

} // namespace Sdk
