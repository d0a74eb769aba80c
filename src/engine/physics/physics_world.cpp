/*
 * Keeps the records of colliders and rigid bodies and brings them to the collision space and the
 * dynamics. Changes are taken up lazily: `FollowTransforms` places each collider whose transform
 * version differs from the recorded one, and `Prepare` reassembles a body whose simulated form was
 * dropped. A step follows transforms, prepares bodies, simulates, hands the results back and then
 * looks for trigger overlaps. Requests for the space or the scenery follow transforms first, so
 * they see colliders where they are now.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

// Bullet treats a mass of 0 as immovable, so `Assemble` raises masses to at least this.
constexpr float lightestMass = 0.001f;

Ref<Rigidbody> BodyOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.GetComponentInParent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

/// 1 for each axis that is free; `x` is the flag of the first of three.
Vector3 Freedom(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    // The shift binds tighter than the mask: axis 2 tests the flag worth four times `x`.
    const auto isFree = [&](int axis) { return (int(constraints) & int(x) << axis) == 0; };
    return {isFree(0), isFree(1), isFree(2)};
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Static<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back({&collider, &collider.GetTransform()});
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto record = std::ranges::find(_colliders, &collider, &ColliderRecord::collider);
    if (record == _colliders.end()) return;
    Forget(*record);
    _colliders.erase(record);
}

void PhysicsWorld::Reconsider(Collider& collider) {
    const auto record = std::ranges::find(_colliders, &collider, &ColliderRecord::collider);
    if (record == _colliders.end()) return;
    // The old state is counted out first; the fresh record is then placed as new by the next
    // `FollowTransforms`.
    Forget(*record);
    *record = {record->collider, record->transform};
}

void PhysicsWorld::Forget(const ColliderRecord& record) {
    if (record.IsScenery()) ++_sceneryVersion;
    Reshape(record.body.Get());
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back({&body});
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase_if(_bodies, [&](const BodyRecord& record) { return record.body == &body; });
}

// Drops the simulated body so that `Prepare` assembles it anew from the current colliders. A null
// body matches no record.
void PhysicsWorld::Reshape(const Rigidbody* body) {
    const auto record = std::ranges::find(_bodies, body, &BodyRecord::body);
    if (record != _bodies.end()) record->simulated.reset();
}

void PhysicsWorld::Step() {
    FollowTransforms();
    for (BodyRecord& record : _bodies) Prepare(record);
    _dynamics.Step(Time::fixedDeltaTime);
    for (const auto& [body, simulated] : _bodies) {
        // Kinematic bodies have nothing simulated here, because `Prepare` clears it, so no result
        // is written back to them.
        if (simulated) body->FinishStep(simulated->GetPose(), simulated->Velocity());
    }
    FindOverlaps();
    _triggers.Report();
}

void PhysicsWorld::Interpolate() {
    for (const auto& [body, simulated] : _bodies) {
        if (!body->isKinematic) body->Show(Time::FixedStepFraction());
    }
}

CollisionSpace& PhysicsWorld::Space() {
    FollowTransforms();
    return _space;
}

std::vector<Volume> PhysicsWorld::Scenery() {
    FollowTransforms();
    std::vector<Volume> scenery;
    for (const ColliderRecord& record : _colliders) {
        if (record.IsScenery()) scenery.push_back(record.entry->GetVolume());
    }
    return scenery;
}

int PhysicsWorld::SceneryVersion() {
    FollowTransforms();
    return _sceneryVersion;
}

void PhysicsWorld::FollowTransforms() {
    for (ColliderRecord& record : _colliders) {
        if (record.transform->Version() != record.version) Place(record);
    }
}

void PhysicsWorld::Place(ColliderRecord& record) {
    Collider& collider = *record.collider;
    // The version is stored before anything can return, so an unsound volume is not tried again
    // until its transform changes. A stored 0 marks a record not placed yet.
    const bool isNew = std::exchange(record.version, record.transform->Version()) == 0;
    if (isNew) {
        record.body = BodyOf(collider);
        if (!collider.IsTrigger()) Reshape(record.body.Get());
    }

    const Volume volume = collider.GetVolume();
    if (!volume.IsSound()) {
        record.entry.reset();
        record.obstacle.reset();
        return;
    }
    if (record.entry) {
        // An obstacle can change its pose but not its shape. The comparison must precede the
        // entry's `Move`, which overwrites the old shape.
        if (record.entry->GetVolume().shape != volume.shape) record.obstacle.reset();
        record.entry->Move(volume);
    } else {
        record.entry = std::make_unique<CollisionSpace::Entry>(_space, collider, volume);
    }

    if (record.obstacle) {
        record.obstacle->Move(volume.pose);
    } else if (!collider.IsTrigger() && (!record.body || record.body->isKinematic)) {
        // Solids of a non-kinematic body get no obstacle, since they become parts of its
        // `Dynamics::Body`.
        record.obstacle = std::make_unique<Dynamics::Obstacle>(_dynamics, volume);
        if (isNew && record.IsScenery()) ++_sceneryVersion;
    }
}

void PhysicsWorld::Prepare(BodyRecord& record) {
    Rigidbody& body = *record.body;
    body.AdoptTransform();
    if (body.isKinematic || !Volume{.pose = body._pose}.IsSound()) return record.simulated.reset();

    if (!record.simulated) record.simulated = Assemble(body);
    record.simulated->SetPose(body._pose);
    record.simulated->SetVelocity(body._velocity);
}

std::unique_ptr<Dynamics::Body> PhysicsWorld::Assemble(const Rigidbody& body) {
    const Vector3 origin = body.GetTransform().Position();
    const Quaternion unturn = glm::conjugate(body.GetTransform().Rotation());
    std::vector<Volume> parts;
    for (const ColliderRecord& record : _colliders) {
        if (record.body.Get() != &body || !record.entry || record.collider->IsTrigger()) continue;
        const auto& [shape, pose] = record.entry->GetVolume();
        // Into the body's own space: for an unturned body at (10, 0, 0), a collider at (10, 2, 0)
        // lands at (0, 2, 0).
        parts.push_back({shape, {unturn * (pose.position - origin), unturn * pose.rotation}});
    }
    const Dynamics::BodySettings settings{
        .mass = std::max(body.mass, lightestMass),
        .friction = body.friction,
        .gravity = body.useGravity ? Physics::gravity : Vector3(0),
        .moveFreedom = Freedom(body.constraints, RigidbodyConstraints::FreezePositionX),
        .turnFreedom = Freedom(body.constraints, RigidbodyConstraints::FreezeRotationX)};
    return std::make_unique<Dynamics::Body>(_dynamics, parts, settings);
}

/// Only the colliders of bodies look around, so the number of the others hardly matters.
void PhysicsWorld::FindOverlaps() {
    // The step has just moved the bodies, so the tree must catch up before it is asked.
    FollowTransforms();
    for (const ColliderRecord& record : _colliders) {
        if (!record.body || !record.entry) continue;
        Collider& own = *record.collider;
        for (Collider* other : _space.Overlapping(*record.entry)) {
            // Two colliders of the same body are not reported. When the two belong to different
            // bodies, the pair can be noted once from each side.
            if ((own.IsTrigger() || other->IsTrigger()) && BodyOf(*other) != record.body) {
                _triggers.Note(own, *other);
            }
        }
    }
}

} // namespace Engine
