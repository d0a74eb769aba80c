/*
 * Works out whether the banner should show and where, then carries it out on the shared view.
 * Show, Hide and SetPositionInternal store an override and act at once unless the screen is faded;
 * RestoreImpression weighs the overrides against the scene rules once the fade is over.
 * ShowInternal merely enters the lifecycle among the ordered views, and the banner goes on when
 * OnVisibilityChanged is told it may. AdsState holds the one current lifecycle, and
 * IsAllowedToShow refuses the others.
 */
#include "qor/ads/banner_lifecycle.h"

#include "engine/device/application.h"
#include "qor/ads/ads_log.h"
#include "qor/ads/ads_state.h"
#include "qor/scenes/scene_loader_base.h"
#include "sdk/scene_banner.h"

namespace Qor::ADS {
namespace {

constexpr const char* noViewYet = "the ad view is not created yet";

bool NotVisible(std::string_view reason) {
    AdsLog.Log("Banner not visible: {}", reason);
    return false;
}

} // namespace

void BaseBannerLifecycle::TakeOver(const std::shared_ptr<BaseBannerLifecycle>& next) {
    // The new lifecycle is stored first, because ShowInternal goes through IsAllowedToShow, which
    // accepts the current one alone. The local pointer keeps the old one alive while it is taken
    // off both lists.
    if (const auto previous = std::exchange(AdsState::Get().bannerLifecycle, next)) {
        ServiceFade::RemoveReceiver(previous.get());
        OrderedViewsManager::RemoveView(previous.get());
        // Copied before ShowInternal, so a banner that is already on is not switched on a second
        // time.
        next->_visibleNow = previous->_visibleNow;
        next->_visibleByAPI = previous->_visibleByAPI;
        next->_positionByAPI = previous->_positionByAPI;
        if (previous->_shouldVisible) next->ShowInternal();
    }
    ServiceFade::AddReceiver(next);
}

void BaseBannerLifecycle::Show() {
    _visibleByAPI = stateVisible;
    AdsLog.Log("Force show banner until end of scene");
    if (!_screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    _visibleByAPI = stateGone;
    AdsLog.Log("Force hide banner until end of scene");
    if (!_screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
    _positionByAPI = position;
    AdsLog.Log("Force change banner position to {} until end of scene", position);
    if (!_screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition position) {
    SetPositionInternal(position);
    // No value hands the choice back to the scene rules, but they take effect at the next
    // RestoreImpression, not here.
    if (!visible) {
        _visibleByAPI = stateNotDefined;
    } else if (*visible) {
        Show();
    } else {
        Hide();
    }
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    DropOverrides();
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (_screenIsFaded) return;
    const std::string scene = SceneManager::GetActiveScene().Name();
    if (!IsVisible(scene)) return HideInternal();

    const AdPosition position = GetPosition(scene);
    AdsLog.Log("Banner can be visible with position {}", position);
    // Placed before it is shown, so it does not flash up at the old position.
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& onScene) const {
    // This override wins even on the zero scene, which otherwise gets no banner.
    if (_visibleByAPI == stateVisible) return true;
    if (_visibleByAPI == stateGone)
        return NotVisible("lifecycle is overridden until end of scene.");
    if (onScene != SceneLoaderBase::zero_scene && IsVisibleOnScene(onScene)) return true;
    return NotVisible("Scene " + onScene + " in lifecycle black list");
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& onScene) const {
    if (_positionByAPI != AdPosition::Undefined) return _positionByAPI;
    // Without a scene name the banner stays where it is.
    return onScene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(onScene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    DropOverrides();
    // Earlier overrides end as the fade starts. Calls made while this flag is up are just stored,
    // and OnScreenBecameFullyVisible applies them, so they carry on into the next scene.
    _screenIsFaded = true;
    const AdPosition position = GetPositionOnScreenFade();
    if (position == AdPosition::Undefined) {
        AdsLog.Log("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        SetPositionNative(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    _screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Repeated reports are dropped, as are those that come when the banner is no longer wanted.
    if (!_shouldVisible || visible == _visibleNow) return;
    // Leaves _visibleNow unchanged, so the same report can still take effect once there is a view.
    if (!AdsState::Get().bannerView) return AdsLog.Warning("Banner not visible: {}", noViewYet);

    _visibleNow = visible;
    AdsLog.Log("{}",
               visible ? "Banner switched on" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::DropOverrides() {
    _visibleByAPI = stateNotDefined;
    _positionByAPI = AdPosition::Undefined;
}

void BaseBannerLifecycle::ShowInternal() {
    // Set even if the banner is refused just below, so that TakeOver lets the next lifecycle try
    // again.
    _shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Cleared before leaving the ordered views, so a report arriving from inside RemoveView would
    // be ignored.
    _visibleNow = _shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
    if (IBannerView* view = AdsState::Get().bannerView) view->SetPosition(position);
    // The hook runs even when there is no view to move.
    AdsLog.Try("On position changed", [&] { OnPositionChanged(position); });
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
    const AdsState& state = AdsState::Get();
    if (!state.bannerLifecycle) AdsLog.Warning("Banner not visible: Banner Lifecycle not found");
    if (state.bannerLifecycle.get() != this) return false;

    if (!Application::IsEditor() && !Application::IsMobilePlatform())
        return NotVisible("current runtime platform not supported!");
    if (!state.bannerView) return NotVisible(noViewYet);
    if (FindObjectOfType<SceneBanner>()) return NotVisible("found a SceneBanner in the scene");
    // NotVisible returns false, so the right-hand side logs the reason without changing the
    // result.
    return AdsManager::IsAdsEnabled(AdTypeFlags::Small) || NotVisible("banner ads are disabled");
}

} // namespace Qor::ADS
