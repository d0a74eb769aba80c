#pragma once

#include "engine/render/camera.h"
#include "qor/namespaces.h"

namespace Qor {

/// The screen's bounds in the world of an orthographic camera. What takes no camera uses
/// `FindCamera`, and throws when there is none.
class GetScreen {
public:
    /// The main camera, else the one named "Main Camera", else any.
    static Ref<Camera> FindCamera();

    /// The lower left and the upper right corner, at the camera's depth.
    static Vector3 MinWorld(const Camera& camera);
    static Vector3 MaxWorld(const Camera& camera);

    static float left() { return MinWorld(*FindCamera()).x; }
    static float right() { return MaxWorld(*FindCamera()).x; }
    static float bottom() { return MinWorld(*FindCamera()).y; }
    static float top() { return MaxWorld(*FindCamera()).y; }
    static float width() { return right() - left(); }
    static float height() { return top() - bottom(); }

    static Vector2 ScreenToWorldPoint(Vector2 point);
    static Vector2 WorldToScreenPoint(Vector2 point);
};

} // namespace Qor
