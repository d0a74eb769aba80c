/*
 * Calls the modules' registrations one after another and hooks the in-app update into the phase
 * before the first scene. Modules that hook into the same runtime phase do so in the order of
 * these calls, so moving one also changes its place there.
 */
#include "qor/register.h"

#include "engine/core/runtime.h"
#include "qor/ads/register.h"
#include "qor/analytics/register.h"
#include "qor/audio/register.h"
#include "qor/core/register.h"
#include "qor/dev_menu/register.h"
#include "qor/gui/register.h"
#include "qor/localization/register.h"
#include "qor/purchases/register.h"
#include "qor/rate_me/register.h"
#include "qor/scenes/register.h"
#include "qor/store/in_app_update.h"

namespace Qor {

void RegisterQor() {
    RegisterCore();
    RegisterSceneLoader();
    RegisterGui();
    RegisterLocalization();
    RegisterAudioModule();
    RegisterAds();
    RegisterPurchases();
    RegisterAnalytics();
    Runtime::On(Phase::BeforeFirstScene) += &InAppUpdate::Init;
    RegisterRateMe();
    RegisterDevMenu();
}

} // namespace Qor
