#pragma once

#include "game/character/ground_checker.h"

namespace Game::Scripts::Characters {

/// Works out the body's velocity for each fixed step: walking as seen from the camera, following
/// slopes, jumping and falling, all relative to the character's own gravity.
class CharacterMovement final : public Component {
public:
    CLASS_FIELDS(CharacterMovement, Component);

    /// Whether a stick is pushed far enough to walk. Beyond that, how far makes no difference.
    static bool IsMoveInput(Vector2 input) { return glm::length(input) >= 0.1f; }

    void Initialize(CharacterGravity& gravity, GroundChecker& groundChecker, Rigidbody& rb,
                    const CharacterMovementStat& movementStat);
    void SetStats(const CharacterMovementStat& movementStat);

    /// One fixed step.
    void UpdateMovement(Vector2 input, bool sprint);
    /// Jumps in the next step, if it is on the ground or has an air jump left.
    void Jump();
    /// Comes to rest, with all its jumps.
    void ResetMovement();

    float MoveSpeed = 0;
    float SprintMoveSpeed = 0;
    float JumpForce = 0; ///< The height of a jump.
    int MaxExtraJump = 0;

    /// Raised for the first jump since it last stood, and for each one after that.
    Event<> OnSucceededJump;
    Event<> OnSucceededSecondJump;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 Down() const { return _characterGravity->Down(); }
    /// The sign of the gravity value is already in `Down`.
    float Acceleration() const { return std::abs(_characterGravity->GravityValue()); }
    bool IsStationary() const;
    Vector3 CameraAligned(Vector2 input) const;
    void Walk(Vector2 input, float speed);
    void ApplyJump();
    void RefillJumps();
    void OnLanding();
    void OnGravityChanged(CharacterGravity::GravityType type);

    Ref<CharacterGravity> _characterGravity;
    Ref<GroundChecker> _groundChecker;
    Ref<Rigidbody> _rb;
    Ref<Transform> _cameraTransform;
    Vector3 _velocity;
    bool _jumpInput = false;
    bool _isJumpProcess = false; ///< It keeps falling, even when grounded, until it has landed.
    int _remainingJumps = 0;
    int _performedJumpCount = 0;
};

} // namespace Game::Scripts::Characters
