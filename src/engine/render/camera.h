#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Looks along its transform's z. The screen shows the main camera, or else the first there is.
/// Screen points are pixels from the lower left, with the distance in front of the camera as z.
class Camera : public Component {
public:
    CLASS_FIELDS(Camera, Component, isMain, fieldOfView, orthographic, orthographicSize,
                 nearClipPlane, farClipPlane, backgroundColor, cullingMask);

    /// The first enabled camera with `isMain`, if any.
    static Ref<Camera> Main();
    /// The enabled cameras, oldest first.
    static const std::vector<Ref<Camera>>& All();

    /// Width over height.
    float Aspect() const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// The same with the screen's sides running from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    View ViewFor(Vector2 screenSize) const;

    /// An ellipse on the screen, its centre and its half width and height in the units of the
    /// viewport, within which faded models that ask for it are see-through; outside it they are
    /// drawn whole. Of no size, the default, they are see-through everywhere.
    Vector4 sightWindow{0};

    bool isMain = true;
    float fieldOfView = 60; ///< From bottom to top.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float nearClipPlane = 0.3f, farClipPlane = 500;
    Color backgroundColor{0.53f, 0.78f, 0.96f};
    LayerMask cullingMask = LayerMask::Everything();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a distance in front of the camera.
    Vector2 HalfSizeAt(float depth, float aspect) const;
};

} // namespace Engine
