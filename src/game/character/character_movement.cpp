/*
 * Rebuilds the body's velocity in each fixed step from its speed along gravity, the walking input,
 * and either a jump or one step of falling. Jump only leaves a request, which the next
 * UpdateMovement carries out. Initialize must come first, as it supplies the gravity, ground
 * checker and body that the step reads, and ties landings and gravity changes to the jump state.
 */
#include "game/character/character_movement.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Game::Scripts::Characters {
namespace {

/// Below this speed along gravity, a grounded character counts as standing.
constexpr float stationarySpeed = 0.1f;
constexpr float turnRate = 15;

} // namespace

void CharacterMovement::Initialize(CharacterGravity& gravity, GroundChecker& groundChecker,
                                   Rigidbody& rb, const CharacterMovementStat& movementStat) {
    _characterGravity = gravity;
    _groundChecker = groundChecker;
    _rb = rb;
    gravity.OnGravityChanged += {this, &CharacterMovement::OnGravityChanged};
    groundChecker.OnLandingToGround += {this, &CharacterMovement::OnLanding};
    SetStats(movementStat);
    _cameraTransform = Camera::Main()->GetTransform();
}

void CharacterMovement::SetStats(const CharacterMovementStat& movementStat) {
    MoveSpeed = movementStat.MoveSpeed;
    SprintMoveSpeed = movementStat.SprintMoveSpeed;
    JumpForce = movementStat.JumpForce;
    MaxExtraJump = movementStat.MaxExtraJump;
    _remainingJumps = MaxExtraJump;
}

void CharacterMovement::UpdateMovement(Vector2 input, bool sprint) {
    const bool switching = _characterGravity->IsProcessSwitching();
    // A jump from the ground sets _isJumpProcess, which keeps this false. Otherwise the last lines
    // of the step would wipe out the speed of a jump made while standing.
    const bool atRest =
        _groundChecker->IsGrounded() && input == Vector2(0) && !switching && !_isJumpProcess;

    // Sideways speed is dropped and built again from the input, so letting go of the stick stops
    // the walk at once. With gravity down, (3, -2, 0) becomes (0, -2, 0).
    _velocity = Down() * glm::dot(_rb->Velocity(), Down());
    if (IsStationary()) {
        _velocity = Vector3(0);
        RefillJumps();
    }
    if (IsMoveInput(input) && !switching) Walk(input, sprint ? SprintMoveSpeed : MoveSpeed);
    if (_jumpInput) {
        ApplyJump();
    } else {
        _velocity += Down() * Acceleration() * Time::fixedDeltaTime;
    }
    if (atRest) _velocity = Vector3(0);
    _rb->SetVelocity(_velocity);
}

void CharacterMovement::Jump() {
    if (_groundChecker->IsGrounded()) {
        _jumpInput = true;
        _isJumpProcess = true;
    } else if (_remainingJumps > 0) {
        _jumpInput = true;
        --_remainingJumps;
    }
}

void CharacterMovement::ResetMovement() {
    _jumpInput = false;
    _velocity = Vector3(0);
    // The next step starts from the body's velocity, so a fall would carry on after a respawn.
    if (_rb) _rb->SetVelocity(_velocity);
    RefillJumps();
}

void CharacterMovement::OnEnable() {
    _isJumpProcess = true;
}

void CharacterMovement::OnDisable() {
    _isJumpProcess = true;
    if (_rb) _rb->SetVelocity(Vector3(0));
}

bool CharacterMovement::IsStationary() const {
    return _groundChecker->IsGrounded() && std::abs(glm::dot(Down(), _velocity)) < stationarySpeed;
}

Vector3 CharacterMovement::CameraAligned(Vector2 input) const {
    const Vector3 forward = Normalized(ProjectOnPlane(_cameraTransform->Forward(), Down()));
    const Vector3 right = Normalized(ProjectOnPlane(_cameraTransform->Right(), Down()));
    return Normalized(forward * input.y + right * input.x);
}

void CharacterMovement::Walk(Vector2 input, float speed) {
    const Vector3 direction = _groundChecker->AdjustMoveToGround(
        CameraAligned(input), Down(), _rb->Position(), IsStationary(), speed, Time::fixedDeltaTime);
    _velocity += direction * speed;

    const Quaternion facing = LookRotation(ProjectOnPlane(direction, Down()), -Down());
    // Covers a share of the remaining angle: a fixed step of 0.02 seconds gives 0.3 of it, so the
    // turn slows as it nears the facing.
    _rb->SetRotation(Slerp(_rb->Rotation(), facing, Time::fixedDeltaTime * turnRate));
}

void CharacterMovement::ApplyJump() {
    // The launch speed that rises to a height h against an acceleration g is the root of 2gh. A
    // JumpForce of 2 under 9.8 gives about 6.26.
    const float jumpSpeed = std::sqrt(JumpForce * 2 * Acceleration());
    // Replaces the speed along gravity instead of adding to it, so an air jump in the middle of a
    // fall rises as high as one from the ground.
    _velocity = ProjectOnPlane(_velocity, Down()) - Down() * jumpSpeed;
    _jumpInput = false;
    if (_performedJumpCount++ == 0) {
        OnSucceededJump();
    } else {
        OnSucceededSecondJump();
    }
}

void CharacterMovement::RefillJumps() {
    _remainingJumps = MaxExtraJump;
    _performedJumpCount = 0;
}

void CharacterMovement::OnLanding() {
    _isJumpProcess = false;
    RefillJumps();
}

void CharacterMovement::OnGravityChanged(CharacterGravity::GravityType) {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    // Holds off the rest state until OnLanding, so the body starts to fall the new way even if it
    // still counts as grounded.
    _isJumpProcess = true;
    _rb->SetRotation(_characterGravity->Upright(_rb->Rotation()));
}

} // namespace Game::Scripts::Characters
