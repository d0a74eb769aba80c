/*
 * Keeps collider volumes in a bounding box tree and answers which of them overlap, touch a ball or
 * stop a cast. A query first gathers the entries whose boxes meet its own through `Candidates`,
 * then tests their exact shapes with Bullet. The queries share buffers kept in the space, so a
 * filter must not query the same space while a query runs. Entries join the tree when built and
 * leave it when destroyed, so the space must outlive them.
 */
#include "engine/physics/bullet/collision_space.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Engine {
namespace {

btDbvtVolume ToTreeVolume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
           const btTransform& poseB) {
    // The solver measures between the shapes' cores; a round shape's margin is its radius.
    btGjkEpaSolver2::sResults result;
    const bool coresApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {0, 1, 0}, result);
    // Overlapping cores touch at any margin. Otherwise a ball of radius 0.5 and a box with margin
    // 0.001 touch while their cores are at most 0.501 apart.
    return !coresApart || result.distance <= a.getMargin() + b.getMargin();
}

std::optional<CollisionSpace::Hit> CastRay(const CollisionSpace::Cast& cast,
                                           btCollisionObject& target) {
    const btTransform from = ToBullet(Pose{cast.ray.origin});
    const btTransform to = ToBullet(Pose{cast.ray.PointAt(cast.maxDistance)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // The quicker test can report a hit on a face's plane well off the face, for a ray that passes
    // close over an edge.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(from, to, &target, target.getCollisionShape(),
                                    target.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // Collider and normal are left for `FirstHit` to fill in. The fraction is a share of the whole
    // cast: 0.25 of a cast of 40 gives a distance of 10.
    return CollisionSpace::Hit{.point = FromBullet(result.m_hitPointWorld),
                               .distance = result.m_closestHitFraction * cast.maxDistance};
}

std::optional<CollisionSpace::Hit> CastSphere(const CollisionSpace::Cast& cast,
                                              btCollisionObject& target) {
    const btSphereShape sphere(cast.radius);
    const btTransform from = ToBullet(Pose{cast.ray.origin});
    const btTransform to = ToBullet(Pose{cast.ray.PointAt(cast.maxDistance)});
    // The cast holds because `Entry` gives its object nothing but the convex shapes from
    // `ToBullet`.
    const auto& shape = static_cast<const btConvexShape&>(*target.getCollisionShape());
    // A sphere that already touches the target passes through it, even when its centre is outside,
    // which `FirstHit` does not catch.
    if (Touch(sphere, from, shape, target.getWorldTransform())) return std::nullopt;

    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, &shape,
                                        target.getWorldTransform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return CollisionSpace::Hit{.point = FromBullet(result.m_hitPointWorld),
                               .distance = result.m_closestHitFraction * cast.maxDistance};
}

} // namespace

// The leaf has to exist before `Move`, which updates its bounds and also builds the shape.
CollisionSpace::Entry::Entry(CollisionSpace& space, Collider& owner, const Volume& volume)
    : _space(space),
      _owner(owner),
      _leaf(space._tree.insert(ToTreeVolume(volume.GetBounds()), this)) {
    Move(volume);
}

CollisionSpace::Entry::~Entry() {
    _space._tree.remove(_leaf);
}

void CollisionSpace::Entry::Move(const Volume& volume) {
    // On the first call there is no shape yet, even if the default `_volume` happens to have an
    // equal one. Later a mere change of pose keeps the Bullet shape.
    if (!_shape || volume.shape != _volume.shape) {
        _shape = ToBullet(volume.shape);
        _object.setCollisionShape(_shape.get());
    }
    _volume = volume;
    _object.setWorldTransform(ToBullet(volume.pose));
    btDbvtVolume bounds = ToTreeVolume(volume.GetBounds());
    _space._tree.update(_leaf, bounds);
}

const std::vector<Collider*>& CollisionSpace::Overlapping(const Entry& entry) {
    _overlapping.clear();
    for (const Entry* other : Candidates(entry._volume.GetBounds())) {
        if (other != &entry && Touch(*entry._shape, entry._object.getWorldTransform(),
                                     *other->_shape, other->_object.getWorldTransform())) {
            _overlapping.push_back(&other->_owner);
        }
    }
    return _overlapping;
}

bool CollisionSpace::TouchesBall(Vector3 center, float radius, const Filter& accepts) {
    const btSphereShape ball(radius);
    const btTransform pose = ToBullet(Pose{center});
    for (Entry* entry : Candidates({center, Vector3(radius)})) {
        if (accepts(entry->_owner) &&
            Touch(ball, pose, *entry->_shape, entry->_object.getWorldTransform()))
            return true;
    }
    return false;
}

std::optional<CollisionSpace::Hit> CollisionSpace::FirstHit(const Cast& cast,
                                                            const Filter& accepts) {
    const Vector3 halfWay = cast.ray.direction * (cast.maxDistance / 2);
    // The box around the whole cast: 10 along x from the origin with radius 0.5 gives centre (5,
    // 0, 0) and extents (5.5, 0.5, 0.5).
    const Bounds swept{cast.ray.origin + halfWay, glm::abs(halfWay) + cast.radius};

    std::optional<Hit> nearest;
    for (Entry* entry : Candidates(swept)) {
        if (!accepts(entry->_owner) || entry->_volume.Contains(cast.ray.origin)) continue;
        const std::optional<Hit> hit =
            cast.radius > 0 ? CastSphere(cast, entry->_object) : CastRay(cast, entry->_object);
        // Candidates do not come sorted by distance, so each hit is compared; at equal distance
        // the earlier one stays.
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = hit;
        nearest->collider = &entry->_owner;
        // Bullet's own normal is an estimate, and rough enough to ruffle a walk over a flat lawn.
        nearest->normal = entry->_volume.NormalAt(hit->point);
    }
    return nearest;
}

const std::vector<CollisionSpace::Entry*>& CollisionSpace::Candidates(const Bounds& bounds) {
    struct Collector : btDbvt::ICollide {
        std::vector<Entry*>& found;

        explicit Collector(std::vector<Entry*>& found) : found(found) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            // The leaf's data is the `Entry` pointer that its constructor handed to the tree.
            found.push_back(static_cast<Entry*>(leaf->data));
        }
    } collector(_candidates);

    _candidates.clear();
    _tree.collideTVNoStackAlloc(_tree.m_root, ToTreeVolume(bounds), _stack, collector);
    return _candidates;
}

} // namespace Engine
