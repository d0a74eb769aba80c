/*
 * Hands the advert code to the engine and the developer menu as callbacks, component types and one
 * shared banner object. Registering wakes nothing: the manager's start waits for the phase after
 * the first scene, and the menu functions wait until the menu calls them.
 */
#include "qor/ads/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/ads/ads_manager.h"
#include "qor/ads/banner_lifecycle.h"
#include "qor/ads/banner_listener.h"
#include "qor/ads/hidden_menu_ads_extension.h"
#include "qor/dev_menu/hidden_menu_extension.h"

namespace Qor {

void RegisterAds() {
    RegisterComponents<BannerListener, BannerPannelCollider>();
    BaseBannerLifecycle::TakeOver(std::make_shared<SmallBannerAdLifecycle>());
    Runtime::On(Phase::AfterFirstScene) += &AdsManager::AwakeManager;

    using Tools = HiddenMenuAdsExtension;
    const std::string name = "Qor.ADS.HiddenMenuAdsExtension.";
    HiddenMenuExtensions::AddBuildInfo(name + "AddAdsInfo", &Tools::AddAdsInfo, 100);
    HiddenMenuExtensions::AddUtility(name + "AddDebugModeToggle", &Tools::AddDebugModeToggle);
    HiddenMenuExtensions::AddGUIBlock(name + "OnCreateMenu", &Tools::OnCreateMenu, -100);
    HiddenMenuExtensions::AddOnClosed(name + "OnClosedMenu", &Tools::OnClosedMenu);
}

} // namespace Qor
