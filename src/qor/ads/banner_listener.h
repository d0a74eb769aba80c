#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "qor/namespaces.h"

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

private:
    void Refresh();
    void OnAdsEnabled(bool) { Refresh(); }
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
