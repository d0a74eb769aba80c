/*
 * Converts between world, viewport and screen, and keeps the list of enabled cameras. The
 * conversions rest on HalfSizeAt, which measures the visible slice at a depth: screen points are
 * scaled to viewport points, and these are set against that slice. OnEnable and OnDisable maintain
 * the shared list that Main and All read.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/statics.h"
#include "engine/device/screen.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct State {
    std::vector<Ref<Camera>> enabled;
};

Vector2 ScreenSize() {
    // At least one pixel each way, so that a window without area causes no division by zero.
    return glm::max(Screen::Size(), 1.0f);
}

} // namespace

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(All(), [](Ref<Camera> camera) { return camera->isMain; });
    return found == All().end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return Static<State>().enabled;
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(ScreenSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(ScreenSize(), 1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector3 local = glm::inverse(eye.Rotation()) * (point - eye.Position());
    const Vector2 half = HalfSizeAt(local.z, Aspect());
    // A perspective view has no width at the eye itself, so only the depth is meaningful there.
    if (half.y == 0) return {0, 0, local.z};
    // With a field of view of 90 degrees, a point 5 up at depth 10 meets a half height of 10 and
    // lands at 0.75.
    return {Vector2(local) / half / 2.0f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector2 across = (Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z, Aspect());
    return eye.Position() + eye.Rotation() * Vector3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 across = point / ScreenSize() * 2.0f - 1.0f;
    // Orthographic rays all point straight ahead; in perspective the slice at depth 1 gives the
    // slope.
    const Vector3 way(orthographic ? Vector2(0) : across * HalfSizeAt(1, Aspect()), 1);
    return {ScreenToWorldPoint({point, nearClipPlane}),
            GetTransform().Rotation() * Normalized(way)};
}

View Camera::ViewFor(Vector2 screenSize) const {
    // The projection takes its sides as measured on the near plane. The aspect comes from the size
    // passed in, not from Screen.
    const Vector2 half = HalfSizeAt(nearClipPlane, screenSize.x / screenSize.y);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    const Matrix4 projection =
        project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    return {GetTransform().Position(), GetTransform().Rotation(), projection, screenSize.y};
}

void Camera::OnEnable() {
    Static<State>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<State>().enabled, Ref<Camera>(this));
}

Vector2 Camera::HalfSizeAt(float depth, float aspect) const {
    const float slope = std::tan(glm::radians(fieldOfView) / 2);
    return Vector2(aspect, 1) * (orthographic ? orthographicSize : slope * depth);
}

} // namespace Engine
