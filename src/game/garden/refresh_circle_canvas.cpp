/*
 * Counts up to a duration in Update, fills the ring by the share that has passed, and turns the
 * ring towards the camera. StartTimer restarts it at any moment, and Hide stops it without raising
 * the event.
 */
#include "game/garden/refresh_circle_canvas.h"

#include "engine/core/time.h"
#include "game/camera/camera_controller_service.h"

namespace Game::Scripts::InteractionObjects {

void RefreshCircleCanvas::Construct(ICameraControllerService& cameraControllerService) {
    _cameraControllerService = cameraControllerService;
}

void RefreshCircleCanvas::StartTimer(float duration) {
    _duration = duration;
    _time = 0;
    _isRunning = true;
    circle->SetFillAmount(0);
    panel->SetActive(true);
}

void RefreshCircleCanvas::Hide() {
    _isRunning = false;
    panel->SetActive(false);
}

void RefreshCircleCanvas::Awake() {
    panel->SetActive(false);
    circle->SetFillAmount(0);
}

void RefreshCircleCanvas::Start() {
    // The camera may appear before or after this component, so both orders are covered.
    if (_cameraControllerService->GetMainCamera()) {
        SetCamera();
    } else {
        _cameraControllerService->OnCameraReady() += {this, &Self::SetCamera};
    }
}

void RefreshCircleCanvas::Update() {
    // Time does not advance until there is a camera.
    if (!_isRunning || !_cameraTransform) return;
    GetTransform().LookAt(_cameraTransform->Position());

    _time += Time::DeltaTime();
    // After 1 second of 4 the ring is a quarter full.
    circle->SetFillAmount(InverseLerp(0, _duration, _time));
    if (_time < _duration) return;
    // Hides before the event, so a handler that calls StartTimer again does not have its new
    // countdown stopped.
    Hide();
    OnCompleted();
}

void RefreshCircleCanvas::SetCamera() {
    _cameraTransform = _cameraControllerService->GetMainCamera()->GetTransform();
}

} // namespace Game::Scripts::InteractionObjects
