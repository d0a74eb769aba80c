#pragma once

#include "engine/physics/rigidbody.h"
#include "game/namespaces.h"

namespace Game::Scripts::Characters {

/// The character's own gravity, along any of the six world axes. Switching it turns the body too.
class CharacterGravity final : public Component {
public:
    /// The way that gravity pulls.
    NESTED_ENUM(GravityType, None, Up, Down, Left, Right, Forward, Backward);

    CLASS_FIELDS(CharacterGravity, Component, gravityType, gravityValue, targetRigidbody,
                 testGravity, testDuration);

    /// Zero for `None`.
    static Vector3 GravityDirection(GravityType type);

    /// The old one until a switch has ended.
    GravityType CurrentGravityType() const { return gravityType; }
    float GravityValue() const { return gravityValue; }
    bool IsProcessSwitching() const { return _isProcessSwitching; }
    /// Only its direction means anything. During a switch it already points the new way.
    Vector3 GetGravityVector() const;
    /// That direction, of length 1 or zero.
    Vector3 Down() const { return Normalized(GetGravityVector()); }
    /// Stands a rotation upright against gravity, keeping the way that it faces where it can.
    Quaternion Upright(Quaternion rotation) const;

    /// Switches to `testGravity` over `testDuration`.
    void SwitchGravity() { SetGravityType(testGravity, testDuration); }
    /// Tips the body over during the first half of the switch. Without a duration it is not turned.
    void SetGravityType(GravityType newGravityType, float transitionDuration);
    /// Pushes the body off its old floor and turns it to suit the platform, which may be missing.
    void SetGravityType(GravityType newGravityType, float transitionDuration,
                        Ref<Transform> platformTransform);
    /// At once, and without `OnStartGravityChange`.
    void ForceSetGravityType(GravityType newGravityType);

    /// How the character should stand on a platform under that gravity. Remembers the platform.
    Quaternion AlignCharacterOrientation(GravityType type, Ref<Transform> platformTransform);
    /// The same for the platform given last.
    Quaternion AlignCharacterOrientation(GravityType type);
    /// Moves the character over the middle of the platform, keeping its height above it.
    Routine CentrizeToPlatform(Ref<Transform> platformTransform);

    /// Raised with the new type: for every request, with its duration, and when a switch has ended.
    Event<GravityType, float> OnStartGravityChange;
    Event<GravityType> OnGravityChanged;

private:
    /// False when there is nothing to change.
    bool BeginSwitch(GravityType type, float duration);
    void EndSwitch(GravityType type, float multiplier);
    Routine SwitchSmoothly(GravityType type, float duration);
    Routine SwitchToPlatform(GravityType type, float duration, Ref<Transform> platform);
    void PushOffFloor(GravityType type);

    Quaternion BodyRotation() const;
    void SetBodyRotation(Quaternion rotation);
    /// The body's rotation once it has tipped over from the current gravity to another.
    Quaternion TippedTo(GravityType type) const;

    GravityType gravityType = GravityType::Down;
    float gravityValue = 9.8f; ///< The acceleration. A negative one reverses the gravity vector.
    Ref<Rigidbody> targetRigidbody;
    GravityType testGravity = GravityType::None;
    float testDuration = 1.5f;

    float _currentGravityMultiplier = 1;
    GravityType _targetGravityType = GravityType::None;
    Coroutine _gravityChangeRoutine;
    bool _isProcessSwitching = false;
    Ref<Transform> currentPlatform;
};

} // namespace Game::Scripts::Characters
