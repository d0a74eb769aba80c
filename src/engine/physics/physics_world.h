#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/collision_space.h"
#include "engine/physics/bullet/dynamics.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_tracker.h"

namespace Engine {

/// Keeps Bullet in step with the enabled colliders and bodies. For this folder only.
///
/// Components merely report that something changed. The work waits for the next step or cast, by
/// which time a new object has been put in its place and has found its body.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// What the collider is, or whom it belongs to, may have changed.
    void Reconsider(Collider& collider);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// The body's colliders or settings have changed.
    void Reshape(const Rigidbody* body);

    void Step();
    void Interpolate();

    CollisionSpace& Space();
    std::vector<Volume> Scenery();
    int SceneryVersion();

private:
    struct ColliderRecord {
        Collider* collider;
        const Transform* transform;
        std::uint32_t version = 0; ///< The transform's when last placed; 0 for a new record.
        Ref<Rigidbody> body;
        std::unique_ptr<CollisionSpace::Entry> entry; ///< Null while the volume is not sound.
        std::unique_ptr<Dynamics::Obstacle> obstacle;

        bool IsScenery() const { return obstacle && !body; }
    };

    struct BodyRecord {
        Rigidbody* body;
        std::unique_ptr<Dynamics::Body> simulated; ///< Null until it is next needed.
    };

    void Forget(const ColliderRecord& record);
    void FollowTransforms();
    void Place(ColliderRecord& record);
    void Prepare(BodyRecord& record);
    std::unique_ptr<Dynamics::Body> Assemble(const Rigidbody& body);
    void FindOverlaps();

    CollisionSpace _space;
    Dynamics _dynamics;
    TriggerTracker _triggers;
    std::vector<ColliderRecord> _colliders;
    std::vector<BodyRecord> _bodies;
    int _sceneryVersion = 0;
};

} // namespace Engine
