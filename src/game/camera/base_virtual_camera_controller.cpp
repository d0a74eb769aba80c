/*
 * Switches one virtual camera by raising or restoring its priority, and reports when the view has
 * arrived. Activate stores the callback and lifts the priority; the driver's activation event then
 * starts a coroutine that waits out the blend and runs the callback. The driver is looked up on
 * the main camera at each enable.
 */
#include "game/camera/base_virtual_camera_controller.h"

#include "engine/render/camera.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Cameras {
namespace {

constexpr int activeBonus = 100;

} // namespace

void BaseVirtualCameraController::Activate(Action<> completed) {
    if (!cameraBase) return;
    _onCompleted = std::move(completed);
    // Counted from basePriority and not from the current priority, so repeated calls do not add
    // up: the default 10 gives 110 each time.
    cameraBase->priority = SaturatingAdd(basePriority, activeBonus);
}

void BaseVirtualCameraController::Deactivate() {
    if (cameraBase) cameraBase->priority = basePriority;
}

void BaseVirtualCameraController::OnEnable() {
    const Ref<Camera> main = Camera::Main();
    _brain = main ? main->GetComponent<CameraDriver>() : nullptr;
    if (_brain) _brain->onCameraActivated += {this, &Self::OnCameraActivated};
}

void BaseVirtualCameraController::OnDisable() {
    if (_brain) _brain->onCameraActivated -= {this, &Self::OnCameraActivated};
}

void BaseVirtualCameraController::OnCameraActivated(Ref<VirtualCamera> active, Ref<VirtualCamera>) {
    if (active == cameraBase && _onCompleted) StartCoroutine(CompleteAfterBlend());
}

Routine BaseVirtualCameraController::CompleteAfterBlend() {
    while (_brain && _brain->IsBlending()) co_yield NextFrame();
    // Taken first, so that the callback may activate this camera again with another.
    const Action<> completed = std::exchange(_onCompleted, nullptr);
    completed();
}

} // namespace Game::Scripts::Cameras
