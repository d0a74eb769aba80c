/*
 * Switches the character's gravity to another world axis, at once or over some seconds, and turns
 * the body along with it. A call to SetGravityType goes through BeginSwitch, which announces it,
 * stops the running coroutine and records the target. A switch that runs to its end finishes in
 * EndSwitch, which commits the new type and announces that. In between, gravityType still holds
 * the old direction, which the turning and pushing are measured from, while GetGravityVector
 * already follows the target. ForceSetGravityType skips BeginSwitch but ends the same way.
 */
#include "game/character/character_gravity.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/facades/audio_controller.h"
#include "game/toolbox/vector_constraints.h"

namespace Game::Scripts::Characters {
namespace {

using GravityType = CharacterGravity::GravityType;

constexpr float pushSpeed = 20;
constexpr float centeringSeconds = 0.5f;

/// A switch without a platform leaves the type's number as the multiplier, which is how a repeated
/// request is recognised.
float MultiplierOf(GravityType type) {
    return static_cast<float>(type);
}

} // namespace

Vector3 CharacterGravity::GravityDirection(GravityType type) {
    switch (type) {
        case GravityType::Up: return WorldUp;
        case GravityType::Down: return -WorldUp;
        case GravityType::Left: return -WorldRight;
        case GravityType::Right: return WorldRight;
        case GravityType::Forward: return WorldForward;
        case GravityType::Backward: return -WorldForward;
        default: return Vector3(0);
    }
}

Vector3 CharacterGravity::GetGravityVector() const {
    const Vector3 direction =
        GravityDirection(_isProcessSwitching ? _targetGravityType : gravityType);
    return direction * _currentGravityMultiplier * (gravityValue >= 0 ? 1.0f : -1.0f);
}

Quaternion CharacterGravity::Upright(Quaternion rotation) const {
    Vector3 forward = Normalized(ProjectOnPlane(rotation * WorldForward, Down()));
    // A facing that runs along gravity flattens to zero, so the body's up axis takes its place.
    // With gravity down, a body lying face down with its head towards +Z ends up standing and
    // facing +Z.
    if (forward == Vector3(0)) forward = Normalized(ProjectOnPlane(rotation * WorldUp, Down()));
    return LookRotation(forward, -Down());
}

void CharacterGravity::SetGravityType(GravityType newGravityType, float transitionDuration) {
    if (!BeginSwitch(newGravityType, transitionDuration)) return;
    if (transitionDuration <= 0) return EndSwitch(newGravityType, MultiplierOf(newGravityType));
    _gravityChangeRoutine = StartCoroutine(SwitchSmoothly(newGravityType, transitionDuration));
}

void CharacterGravity::SetGravityType(GravityType newGravityType, float transitionDuration,
                                      Ref<Transform> platformTransform) {
    if (!BeginSwitch(newGravityType, transitionDuration)) return;
    if (transitionDuration <= 0) {
        if (targetRigidbody && platformTransform) {
            // The body turns before EndSwitch, because CharacterMovement answers OnGravityChanged
            // by standing the current rotation upright.
            SetBodyRotation(AlignCharacterOrientation(newGravityType, platformTransform));
        }
        return EndSwitch(newGravityType, MultiplierOf(newGravityType));
    }
    AudioController::PlaySound("SFX_gravity_change", StreamGroup::FX, 1, false);
    _gravityChangeRoutine =
        StartCoroutine(SwitchToPlatform(newGravityType, transitionDuration, platformTransform));
}

void CharacterGravity::ForceSetGravityType(GravityType newGravityType) {
    // A coroutine left running would go on writing its own rotation and in the end commit its own
    // type.
    StopCoroutine(_gravityChangeRoutine);
    _targetGravityType = newGravityType;
    // TippedTo measures from gravityType, so this must come before EndSwitch overwrites it.
    // Afterwards the turn would be from the new direction to itself, which is none.
    SetBodyRotation(TippedTo(newGravityType));
    EndSwitch(newGravityType, 1);
}

Quaternion CharacterGravity::AlignCharacterOrientation(GravityType type,
                                                       Ref<Transform> platformTransform) {
    currentPlatform = platformTransform;
    const Vector3 down = GravityDirection(type);
    Vector3 forward = GetTransform().Forward();
    // The facing has to lie across gravity, so the platform axis depends on the world axis that
    // gravity runs along. For an unrotated platform and gravity Left, down is (-1, 0, 0) and the
    // facing is the platform's up, (0, 1, 0). Without a platform, the character's own forward is
    // used.
    if (platformTransform) {
        if (down.y != 0) forward = platformTransform->Forward();
        if (down.x != 0) forward = platformTransform->Up();
        if (down.z != 0) forward = platformTransform->Right();
    }
    return LookRotation(forward, -down);
}

Quaternion CharacterGravity::AlignCharacterOrientation(GravityType type) {
    return AlignCharacterOrientation(type, currentPlatform);
}

Routine CharacterGravity::CentrizeToPlatform(Ref<Transform> platformTransform) {
    if (!platformTransform) co_return;
    const Vector3 down = GravityDirection(gravityType);
    const VectorConstraints height{down.x != 0, down.y != 0, down.z != 0};
    const Vector3 center = height.Apply(GetTransform().Position(), platformTransform->Position());
    Tweens::Move(GetTransform(), center, centeringSeconds);
    GetTransform().SetPosition(center);
    co_yield NextFrame();
}

bool CharacterGravity::BeginSwitch(GravityType type, float duration) {
    // Listeners of OnStartGravityChange find IsProcessSwitching true, even for a request that then
    // proves to change nothing. The comparison below settles the value.
    _isProcessSwitching = true;
    OnStartGravityChange(type, duration);
    StopCoroutine(_gravityChangeRoutine);
    _targetGravityType = type;
    // The type alone is not enough: halfway from Down to Left, gravityType is still Down, and a
    // request to go back to Down must count as a change. The partial multiplier is what tells the
    // two cases apart.
    _isProcessSwitching =
        type != gravityType || !Approximately(_currentGravityMultiplier, MultiplierOf(type));
    return _isProcessSwitching;
}

void CharacterGravity::EndSwitch(GravityType type, float multiplier) {
    gravityType = type;
    _currentGravityMultiplier = multiplier;
    _gravityChangeRoutine = {};
    _isProcessSwitching = false;
    // Raised last, so that listeners see the finished state. If one of them starts another switch,
    // clearing the routine and the flag after this would wipe out that new switch.
    OnGravityChanged(type);
}

Routine CharacterGravity::SwitchSmoothly(GravityType type, float duration) {
    const float multiplier = MultiplierOf(type);
    const Quaternion start = BodyRotation();
    // Worked out once, before the first frame. TippedTo starts from the body's present rotation,
    // so asking again during the turn would add the tip to itself.
    const Quaternion target = TippedTo(type);
    const float turnDuration = duration / 2;

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        _currentGravityMultiplier = Lerp(multiplier / 2, multiplier, elapsed / duration);
        // With a duration of 2 the turn takes 1 second: at 0.5 the body is halfway round, while
        // the multiplier has gone a quarter of the way from half to full.
        if (elapsed < turnDuration) SetBodyRotation(Slerp(start, target, elapsed / turnDuration));
        co_yield NextFrame();
    }
    // The loop stops turning at the halfway mark, where the last step may have fallen short of the
    // target.
    SetBodyRotation(target);
    EndSwitch(type, multiplier);
}

Routine CharacterGravity::SwitchToPlatform(GravityType type, float duration,
                                           Ref<Transform> platform) {
    const Quaternion start = BodyRotation();
    // Without a body or a platform the target equals the start, so the gravity changes and the
    // rotation holds.
    const Quaternion target =
        targetRigidbody && platform ? AlignCharacterOrientation(type, platform) : start;
    // Needs the old gravityType to know where the floor was, so it comes before EndSwitch.
    PushOffFloor(type);

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        _currentGravityMultiplier = Clamp01(elapsed / duration);
        SetBodyRotation(Slerp(start, target, elapsed / duration));
        co_yield NextFrame();
    }
    SetBodyRotation(target);
    EndSwitch(type, 1);
}

void CharacterGravity::PushOffFloor(GravityType type) {
    const Vector3 oldDown = GravityDirection(gravityType);
    // Opposite directions have a dot product of -1. From Down to Up, the new gravity lifts the
    // body off the floor by itself. From Down to Left the product is 0, and the body is pushed
    // upwards at pushSpeed.
    const bool reverses = glm::dot(oldDown, GravityDirection(type)) <= -0.99f;
    if (!targetRigidbody || reverses) return;
    targetRigidbody->SetVelocity(Vector3(0));
    targetRigidbody->AddVelocityChange(-oldDown * pushSpeed);
}

Quaternion CharacterGravity::BodyRotation() const {
    return targetRigidbody ? targetRigidbody->Rotation() : Quaternion();
}

void CharacterGravity::SetBodyRotation(Quaternion rotation) {
    if (targetRigidbody) targetRigidbody->SetRotation(rotation);
}

Quaternion CharacterGravity::TippedTo(GravityType type) const {
    // Multiplied from the left, so the tip happens about world axes on top of the rotation that
    // the body already has.
    return FromToRotation(GravityDirection(gravityType), GravityDirection(type)) * BodyRotation();
}

} // namespace Game::Scripts::Characters
