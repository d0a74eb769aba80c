/*
 * Passes calls for the small banner on to whatever lifecycle and view AdsState holds at that
 * moment. Requests to show, hide, move or refresh go to the lifecycle, which decides whether the
 * view may change and comes back through SetBannerActiveInternal to switch it. Before a lifecycle
 * exists those requests do nothing, and without a view the size and position getters answer with
 * defaults.
 */
#include "qor/ads/ads_manager.h"
#include "qor/ads/ads_state.h"
#include "qor/ads/banner_lifecycle.h"

namespace Qor::ADS {

void AdsManager::ShowSmallBanner() {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle()) lifecycle->Show();
}

void AdsManager::ShowSmallBanner(AdPosition position) {
    // The position goes first, so the banner does not appear in its old place and then jump.
    SetBannerPosition(position);
    ShowSmallBanner();
}

void AdsManager::HideSmallBanner() {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle()) lifecycle->Hide();
}

void AdsManager::SetBannerPosition(AdPosition position) {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle())
        lifecycle->SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle())
        lifecycle->RefreshForCurrentScene();
}

BaseBannerLifecycle* AdsManager::smallBannerLifecycle() {
    return AdsState::Get().bannerLifecycle.get();
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle() && smallBannerLifecycle()->IsVisible();
}

BannerSize AdsManager::GetAdSize() {
    const IBannerView* view = AdsState::Get().bannerView;
    return view ? view->Size() : BannerSize::Banner;
}

AdPosition AdsManager::GetAdPos() {
    const IBannerView* view = AdsState::Get().bannerView;
    return view ? view->Position() : AdPosition::BottomCenter;
}

Vector2 AdsManager::GetBannerSizeInPX() {
    const IBannerView* view = AdsState::Get().bannerView;
    return view ? view->RectInPixels().Size() : Vector2(0);
}

// Listeners are told before the view itself changes. A request to switch on without a view is
// announced as hidden.
void AdsManager::SetBannerActiveInternal(bool active) {
    IBannerView* view = AdsState::Get().bannerView;
    (active && view ? OnBannerShown() : OnBannerHidden()).Invoke();
    if (view) view->SetActive(active);
}

SafeEvent<Action<>>& AdsManager::OnBannerShown() {
    return AdsState::Get().bannerShownEvent;
}

SafeEvent<Action<>>& AdsManager::OnBannerHidden() {
    return AdsState::Get().bannerHiddenEvent;
}

} // namespace Qor::ADS
