/*
 * Keeps a body's pose and its object's transform in step, in both directions. FinishStep moves the
 * last two step poses along, and Show blends between them into the transform and notes in _shown
 * what it left there. AdoptTransform compares the transform with _shown to tell outside changes
 * from the body's own, so it has to run before a pose is read or a blend overwrites the transform.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace Engine {

Vector3 Rigidbody::Position() {
    AdoptTransform();
    return _pose.position;
}

Quaternion Rigidbody::Rotation() {
    AdoptTransform();
    return _pose.rotation;
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    AdoptTransform();
    // Needed even after adopting: if the transform shows 4.5 on its way to 5, a jump to 4.5 looks
    // like no change there.
    _pose.position = _stepStart.position = _stepEnd.position = position;
}

void Rigidbody::SetRotation(Quaternion rotation) {
    AdoptTransform();
    // The step ends stay as they are, so Show does not yet display the new rotation.
    _pose.rotation = glm::normalize(rotation);
    if (isKinematic) GetTransform().SetRotation(rotation);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsWithinWorld(velocity))
        return Log::Error("\"{}\" was given an impossible speed.", Name());
    _velocity = velocity;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) != kinematic) ReconsiderColliders();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    PhysicsWorld::Get().Reshape(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    ReconsiderColliders();
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    ReconsiderColliders();
}

void Rigidbody::AdoptTransform() {
    const Pose found{GetTransform().Position(), GetTransform().Rotation()};
    // Position and rotation are adopted separately, so moving an object from outside leaves its
    // turn gliding.
    if (found.position != _shown.position) {
        _pose.position = _stepStart.position = _stepEnd.position = found.position;
    }
    if (found.rotation != _shown.rotation) {
        _pose.rotation = _stepStart.rotation = _stepEnd.rotation = found.rotation;
    }
    _shown = found;
}

void Rigidbody::FinishStep(const Pose& pose, Vector3 velocity) {
    _stepStart = _stepEnd;
    _pose = _stepEnd = pose;
    _velocity = velocity;
    Show(1);
}

void Rigidbody::Show(float fraction) {
    AdoptTransform();
    Transform& transform = GetTransform();
    transform.SetPosition(_stepStart.position +
                          (_stepEnd.position - _stepStart.position) * fraction);
    transform.SetRotation(Slerp(_stepStart.rotation, _stepEnd.rotation, fraction));
    // Read back rather than computed, because AdoptTransform compares exactly and would take any
    // rounding for an outside change.
    _shown = {transform.Position(), transform.Rotation()};
}

void Rigidbody::ReconsiderColliders() {
    for (const Ref<Collider>& collider : GetGameObject().GetComponentsInChildren<Collider>()) {
        PhysicsWorld::Get().Reconsider(*collider);
    }
}

} // namespace Engine
