#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "qor/namespaces.h"
#include "sdk/adverts.h"

namespace Qor::ADS {

/// Follows the banner while it is enabled.
class BannerListener : public Component {
public:
    CLASS_FIELDS(BannerListener, Component);

protected:
    /// `sz` is in pixels, and zero without a banner; `anchor` is in fractions of the screen.
    virtual void BannerUpdated(Vector2 /*sz*/, Vector2 /*anchor*/) {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void OnAdsEnabled(bool) { Refresh(); }

    AdPosition _position = AdPosition::Undefined; ///< Where the banner was at the last report.
};

/// Keeps the box collider of its object over the banner.
class BannerPannelCollider : public BannerListener {
public:
    float margin = 0.2f; ///< In banner heights.
    CLASS_FIELDS(BannerPannelCollider, BannerListener, margin);

protected:
    void Awake() override;
    void BannerUpdated(Vector2 sz, Vector2 anchor) override;

private:
    Ref<BoxCollider2D> _collider2d;
    Ref<Camera> _mainCamera;
};

} // namespace Qor::ADS
