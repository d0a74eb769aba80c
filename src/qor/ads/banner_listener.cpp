#include "qor/ads/banner_listener.h"

#include "engine/device/screen.h"
#include "qor/ads/ads_manager.h"
#include "qor/gui/get_screen.h"

namespace Qor::ADS {
namespace {

Vector2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::TopCenter: return {0.5f, 1};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomCenter: return {0.5f, 0};
        case AdPosition::BottomRight: return {1, 0};
        default: return {0, 0};
    }
}

} // namespace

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

void BannerListener::Refresh() {
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({0, 0}, {0.5f, 0});
    BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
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
    const Vector2 size = inWorld(sz) - inWorld({0, 0});
    _collider2d->size = size + size.y * margin;
    _collider2d->offset = (0.5f - anchor) * size;
    GetTransform().SetPosition({inWorld(anchor * Screen::Size()), 0});
}

} // namespace Qor::ADS
