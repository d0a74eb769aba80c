#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

/// Flags for the world axes along and about which the simulation may not move a body.
NAMED_ENUM(RigidbodyConstraints, None = 0, FreezePositionX = 1, FreezePositionY = 2,
           FreezePositionZ = 4, FreezePosition = 7, FreezeRotationX = 8, FreezeRotationY = 16,
           FreezeRotationZ = 32, FreezeRotation = 56);

/// Hands its object to the simulation, with the solid colliders on and below it as one rigid shape.
///
/// The body moves in fixed steps, and the transform shows it gliding from the step before last to
/// the last. Setting the transform puts the body there at once. A kinematic body is not simulated:
/// it follows its transform, and lets its colliders meet triggers.
class Rigidbody : public Component {
public:
    CLASS_FIELDS(Rigidbody, Component, mass, friction, useGravity, isKinematic, constraints);

    /// As of the last step, so slightly ahead of the transform.
    Vector3 Position();
    Quaternion Rotation();
    /// Jumps there, without gliding.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// Units a second.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    void AddVelocityChange(Vector3 change) { SetVelocity(_velocity + change); }

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Takes over whatever was done to the transform since the body last set it.
    void AdoptTransform();
    void FinishStep(const Pose& pose, Vector3 velocity);
    /// Puts the transform between the last two steps; 1 is the last.
    void Show(float fraction);
    void ReconsiderColliders();

    float mass = 1;
    float friction = 0.6f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Pose _pose;
    Vector3 _velocity;
    Pose _stepStart;
    Pose _stepEnd;
    Pose _shown;
};

} // namespace Engine
