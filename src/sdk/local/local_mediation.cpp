/*
 * Creates advert managers on demand, one for each manager index, and drives them from `Update`. It
 * holds what they share: the settings, first filled from `LocalSettings`, and the time at which
 * the interstitial interval last restarted. `Build` only queues the caller's listener; the next
 * `Update` calls it, before it updates the managers.
 */
#include "sdk/local/local_mediation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "sdk/local/local_mediation_manager.h"
#include "sdk/local/local_settings.h"

namespace Sdk {
namespace {

constexpr int mostManagerIds = 4;

} // namespace

LocalMediation::LocalMediation() {
    const LocalSettings::Adverts& adverts = LocalSettings::Get().adverts;
    _settings.interstitialInterval = adverts.interval;
    _settings.consent = adverts.consent;
    _settings.audience = adverts.audience;
}

// Defined here, where `LocalMediationManager` is a complete type, as the `unique_ptr`s in
// `_managers` need that to delete it.
LocalMediation::~LocalMediation() = default;

void LocalMediation::Update() {
    // The queue is swapped out first, so a listener that calls `Build` adds to a fresh vector, not
    // to the one being walked, and the new listener waits for the next update.
    for (const Action<>& listener : std::exchange(_waitingListeners, {})) Guard(listener);
    for (const auto& [index, manager] : _managers) manager->Update();
}

bool LocalMediation::HasIntervalPassed() const {
    // Without a restart so far there is nothing to wait for. With an interval of 30, a restart at
    // second 100 gives false until second 130.
    return !_intervalStart ||
           Time::UnscaledNow() - *_intervalStart >= _settings.interstitialInterval;
}

void LocalMediation::RestartInterstitialInterval() {
    _intervalStart = Time::UnscaledNow();
}

MediationBuilder LocalMediation::Preset() const {
    const LocalSettings::Adverts& adverts = LocalSettings::Get().adverts;
    return {.kinds = {adverts.kinds.begin(), adverts.kinds.end()},
            .bannerSize = adverts.bannerSize};
}

int LocalMediation::ManagerIdCount() const {
    // A setting of 0 gives 1, and one of 9 gives 4.
    return std::clamp(LocalSettings::Get().adverts.managerIds, 1, mostManagerIds);
}

IMediationManager& LocalMediation::Build(MediationBuilder builder) {
    if (!Application::IsMobilePlatform() && !Application::IsEditor())
        throw NotSupportedError("Adverts are not supported on this platform.");
    if (LocalSettings::Get().adverts.failStart)
        throw std::runtime_error("The advert service could not start.");

    std::unique_ptr<LocalMediationManager>& manager = _managers[builder.managerIndex];
    // For an index already built, the existing manager is returned and the new builder's kinds and
    // banner size go unused, but its listener is still queued.
    if (!manager) manager = std::make_unique<LocalMediationManager>(*this, builder);
    _waitingListeners.push_back(std::move(builder.onInitialized));
    return *manager;
}

IMediationManager* LocalMediation::Manager(int index) {
    const auto found = _managers.find(index);
    return found == _managers.end() ? nullptr : found->second.get();
}

void LocalMediation::ValidateIntegration() {
    Log::Info("[LocalMediation] Adverts are placeholders; {} of {} managers have been built.",
              _managers.size(), ManagerIdCount());
}

} // namespace Sdk
