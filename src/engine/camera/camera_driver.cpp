/*
 * Each frame picks the virtual camera of the highest priority and places this object on the way to
 * it. SwitchTo records where the blend starts, and Drive eases from there to wherever the chosen
 * camera is now, so a moving one is still met.
 */
#include "engine/camera/camera_driver.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

VirtualCamera* HighestPriority() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::All()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

} // namespace

void CameraDriver::Awake() {
    // Joining this late puts it after the handler that moves the virtual cameras.
    Runtime::On(Phase::Cameras) += {this, &CameraDriver::Drive};
}

void CameraDriver::Drive() {
    if (!IsActiveAndEnabled()) return;
    // Counted down before a switch, so that a new blend shows its first frame at the very start.
    _blendLeft = std::max(_blendLeft - Time::DeltaTime(), 0.0f);
    VirtualCamera* best = HighestPriority();
    if (!best) return;
    if (best != _live.Get()) SwitchTo(*best);

    // With a blend time of 1 and 0.25 left, 0.75 eases to about 0.84. A blend time of 0 never
    // reaches the division.
    const float arrived =
        IsBlending() ? glm::smoothstep(0.0f, 1.0f, 1 - _blendLeft / blendTime) : 1;
    const Transform& view = best->GetTransform();
    GetTransform().SetPosition(Lerp(_fromPosition, view.Position(), arrived));
    GetTransform().SetRotation(Slerp(_fromRotation, view.Rotation(), arrived));
}

void CameraDriver::SwitchTo(VirtualCamera& camera) {
    const Ref<VirtualCamera> previous = std::exchange(_live, camera);
    _blendLeft = previous ? blendTime : 0;
    // Starting from the present view, not the previous camera's, keeps an interrupted blend from
    // jumping.
    _fromPosition = GetTransform().Position();
    _fromRotation = GetTransform().Rotation();
    onCameraActivated(_live, previous);
}

} // namespace Engine
