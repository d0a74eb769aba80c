/*
 * Keeps objects informed of the banner's size and place, and fits a box collider to it. Refresh
 * gathers both on enabling, on the ads events and when Update sees the position change, then hands
 * them to BannerUpdated, which the collider class overrides.
 */
#include "qor/ads/banner_listener.h"

#include "engine/device/screen.h"
#include "qor/ads/ads_manager.h"
#include "qor/gui/get_screen.h"

namespace Qor::ADS {

void BannerListener::OnEnable() {
    Refresh();
    AdsManager::OnAdsEnabled() += {this, &BannerListener::OnAdsEnabled};
    AdsManager::OnBannerShown() += {this, &BannerListener::Refresh};
    AdsManager::OnBannerHidden() += {this, &BannerListener::Refresh};
}

void BannerListener::OnDisable() {
    AdsManager::OnAdsEnabled() -= {this, &BannerListener::OnAdsEnabled};
    AdsManager::OnBannerShown() -= {this, &BannerListener::Refresh};
    AdsManager::OnBannerHidden() -= {this, &BannerListener::Refresh};
}

void BannerListener::Update() {
    // No event tells of a banner that moves while it stays in view.
    if (AdsManager::GetBannerVisible() && AdsManager::GetAdPos() != _position) Refresh();
}

void BannerListener::Refresh() {
    _position = AdsManager::GetAdPos();
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({0, 0}, {0.5f, 0});
    BannerUpdated(AdsManager::GetBannerSizeInPX(), ScreenAnchor(_position));
}

void BannerPannelCollider::Awake() {
    _collider2d = GetComponent<BoxCollider2D>();
    _mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vector2 sz, Vector2 anchor) {
    if (!_collider2d) return;

    const auto inWorld = [this](Vector2 point) {
        return _mainCamera ? Vector2(_mainCamera->ScreenToWorldPoint({point, 0})) : Vector2(0);
    };
    // Subtracting the world point of the screen's corner leaves a pure size, free of the camera's
    // own position.
    const Vector2 size = inWorld(sz) - inWorld({0, 0});
    // A banner 4 by 1 in world units with margin 0.2 gets a box of 4.2 by 1.2. For anchor (0.5, 0)
    // the offset is (0, 0.5), which raises the box by half the banner's height from the screen
    // edge.
    _collider2d->size = size + size.y * margin;
    _collider2d->offset = (0.5f - anchor) * size;
    GetTransform().SetPosition({inWorld(anchor * Screen::Size()), 0});
}

} // namespace Qor::ADS
