#pragma once

#include "engine/async/task.h"
#include "engine/camera/free_look_camera.h"
#include "game/camera/base_virtual_camera_controller.h"
#include "game/camera/camera_look_service.h"
#include "game/character/character.h"

namespace Game::Scripts::Cameras {

/// The camera that the game is played through: it circles the character as the player drags, and
/// keeps its up against the character's gravity.
///
/// It starts out looking against its own object's forward, counted from the way that the character
/// faces: turn the object by 180 degrees to start behind the character.
class FollowOrbitCamera final : public BaseVirtualCameraController {
public:
    CLASS_FIELDS(FollowOrbitCamera, BaseVirtualCameraController, freeLookCamera, worldUpTransform);

    void Construct(ICameraLookService& cameraLookService) {
        _cameraLookService = cameraLookService;
    }
    /// It does nothing before this.
    void Initialize(Character& character);

    /// Cuts to the usual view from behind the character.
    Task<> ResetCamera();
    void ChangeCameraSensitivity(float value) { _cameraSpeedMultiplier = value; }

    /// Whether drags turn it.
    bool IsCanControl() const { return _isCanControl; }
    void SetIsCanControl(bool canControl) { _isCanControl = canControl; }

private:
    using GravityType = CharacterGravity::GravityType;

    void Update() override;
    void LateUpdate() override;

    void TakeOverRig();
    void UpdateCameraOrientation(GravityType type, float duration);
    Routine Reorient(GravityType type, float duration);
    void ForceUpdateCameraOrientation(GravityType type);
    /// Upright against gravity, facing as the character does.
    Quaternion TrackRotation() const;

    Ref<FreeLookCamera> freeLookCamera;
    Ref<Transform>
        worldUpTransform; ///< The rig's target: at the character, but not turning with it.

    Ref<ICameraLookService> _cameraLookService;
    Ref<Character> _character;
    Ref<CharacterGravity> _characterGravity;
    Coroutine _cameraOrientationRoutine;
    float _cameraSpeedMultiplier = 1;
    bool _isCanControl = true;
    bool _init = false;
};

} // namespace Game::Scripts::Cameras
