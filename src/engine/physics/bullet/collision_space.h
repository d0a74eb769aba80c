#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/bullet/convert.h"

namespace Engine {

class Collider;

/// Answers what overlaps a volume and what a ray meets. It simulates nothing, so a volume that
/// nobody comes near costs nothing.
class CollisionSpace {
public:
    /// A collider's volume, which is in the space for as long as this lives.
    class Entry {
    public:
        Entry(CollisionSpace& space, Collider& owner, const Volume& volume);
        ~Entry();
        Entry(const Entry&) = delete;

        void Move(const Volume& volume);
        const Volume& GetVolume() const { return _volume; }

    private:
        friend CollisionSpace;

        CollisionSpace& _space;
        Collider& _owner;
        Volume _volume;
        std::unique_ptr<btConvexShape> _shape;
        btCollisionObject _object;
        btDbvtNode* _leaf;
    };

    /// A ray, or with a radius a moving sphere.
    struct Cast {
        Ray ray;
        float radius = 0;
        float maxDistance = 0;
    };

    struct Hit {
        Collider* collider = nullptr;
        Vector3 point;
        Vector3 normal;
        float distance = 0;
    };

    using Filter = std::function<bool(const Collider&)>;

    /// The colliders that touch the entry's volume; valid until the next call.
    const std::vector<Collider*>& Overlapping(const Entry& entry);
    /// Whether a ball touches one of the accepted colliders.
    bool TouchesBall(Vector3 center, float radius, const Filter& accepts);
    /// The nearest hit among the accepted colliders. One that the cast starts in is passed through.
    std::optional<Hit> FirstHit(const Cast& cast, const Filter& accepts);

private:
    const std::vector<Entry*>& Candidates(const Bounds& bounds);

    btDbvt _tree;
    // Kept between queries so that they allocate nothing.
    btNodeStack _stack;
    std::vector<Entry*> _candidates;
    std::vector<Collider*> _overlapping;
};

} // namespace Engine
