/*
 * Steers a free-look rig around the character. Initialize takes the rig over, listens to the
 * character's gravity and sets the first orientation. From then on Update moves the rig's target
 * to the character, and LateUpdate feeds the player's drag to the two axes. A gravity change turns
 * the target and both axes together, with drags ignored meanwhile.
 */
#include "game/camera/follow_orbit_camera.h"

#include "engine/core/time.h"

namespace Game::Scripts::Cameras {
namespace {

/// The usual place on the rig's vertical axis.
constexpr float restingHeight = 0.56f;
constexpr double recenteringSeconds = 0.2;

} // namespace

void FollowOrbitCamera::Initialize(Character& character) {
    _character = character;
    _characterGravity = character.Gravity();
    TakeOverRig();

    _characterGravity->OnStartGravityChange += {this, &Self::UpdateCameraOrientation};
    _characterGravity->OnGravityChanged += {this, &Self::ForceUpdateCameraOrientation};
    // With a duration of 0 the loop in Reorient is skipped, and the final values are set without a
    // yield.
    UpdateCameraOrientation(_characterGravity->CurrentGravityType(), 0);
    worldUpTransform->SetPosition(character.GetTransform().Position());
    _init = true;
}

// Leaves the rig no input names of its own, so that the axes get their input from LateUpdate.
// Recentering stays off except for the short spell in ResetCamera.
void FollowOrbitCamera::TakeOverRig() {
    CameraAxis::SetProvider(nullptr);
    FreeLookCamera& rig = *freeLookCamera;
    rig.headingAxis.inputName.clear();
    rig.verticalAxis.inputName.clear();
    rig.recentering.enabled = false;
    rig.headingDefinition = FreeLookCamera::HeadingDefinition::WorldForward;
    rig.bindingMode = FreeLookCamera::BindingMode::LockToTargetWithWorldUp;
}

void FollowOrbitCamera::Update() {
    if (_init && _character) worldUpTransform->SetPosition(_character->GetTransform().Position());
}

void FollowOrbitCamera::LateUpdate() {
    if (!_init) return;
    ICameraLookService& look = *_cameraLookService;
    // Called even while control is off, so that presses and releases in that time are not missed.
    look.UpdateInput();

    Vector2 input{0, 0};
    if (_isCanControl && look.IsDragging()) {
        input =
            look.LookDelta() * look.RotationSpeed() * _cameraSpeedMultiplier * Time::DeltaTime();
    }
    // Written without a drag as well, as zero, so that the last drag's input does not linger.
    freeLookCamera->headingAxis.inputValue = input.x;
    freeLookCamera->verticalAxis.inputValue = input.y;
}

void FollowOrbitCamera::UpdateCameraOrientation(GravityType type, float duration) {
    // Two running routines would write different rotations and axis values in the same frame.
    StopCoroutine(_cameraOrientationRoutine);
    _cameraOrientationRoutine = StartCoroutine(Reorient(type, duration));
}

Routine FollowOrbitCamera::Reorient(GravityType type, float duration) {
    _isCanControl = false;
    const Quaternion startRotation = worldUpTransform->Rotation();
    const Quaternion targetRotation = _characterGravity->AlignCharacterOrientation(type);
    const float startHeight = freeLookCamera->verticalAxis.value;
    const float startHeading = freeLookCamera->headingAxis.value;
    const Vector3 forward = GetTransform().Forward();
    // The heading is measured from +Z towards +X, and the half turn makes the camera look against
    // forward: a forward of (1, 0, 0) gives 90 + 180 = 270.
    const float targetHeading = glm::degrees(std::atan2(forward.x, forward.z)) + 180;
    // The short way round: from 350 to 370 the turn is 20, and Repeat brings the sum of 370 back
    // to 10.
    const float turn = DeltaAngle(startHeading, targetHeading);

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        // The last step may carry elapsed past the duration; smoothstep clamps, so t stays at 1.
        const float t = glm::smoothstep(0.0f, duration, elapsed);
        worldUpTransform->SetRotation(Slerp(startRotation, targetRotation, t));
        freeLookCamera->verticalAxis.value = Lerp(startHeight, restingHeight, t);
        freeLookCamera->headingAxis.value = Repeat(startHeading + turn * t, 360);
        co_yield NextFrame();
    }
    // Sets the exact goal, which is also the only write when the duration is 0.
    worldUpTransform->SetRotation(targetRotation);
    freeLookCamera->verticalAxis.value = restingHeight;
    freeLookCamera->headingAxis.value = Repeat(targetHeading, 360);
    _isCanControl = true;
}

void FollowOrbitCamera::ForceUpdateCameraOrientation(GravityType) {
    // A switch that was cut short must not go on turning the view towards its old goal.
    StopCoroutine(_cameraOrientationRoutine);
    worldUpTransform->SetRotation(TrackRotation());
    ResetCamera();
    _isCanControl = true;
}

Task<> FollowOrbitCamera::ResetCamera() {
    if (!freeLookCamera || !_character) co_return;
    _isCanControl = false;
    worldUpTransform->SetRotation(TrackRotation());
    freeLookCamera->verticalAxis.value = restingHeight;
    // A time of 0 asks for a cut instead of a glide. Recentering is switched off again after the
    // wait, or it would work against the player's drags.
    freeLookCamera->recentering = {.enabled = true, .time = 0};
    freeLookCamera->RecenterNow();

    co_await WaitForSeconds(recenteringSeconds);
    freeLookCamera->recentering.enabled = false;
    _isCanControl = true;
}

Quaternion FollowOrbitCamera::TrackRotation() const {
    return _characterGravity->Upright(_character->GetTransform().Rotation());
}

} // namespace Game::Scripts::Cameras
