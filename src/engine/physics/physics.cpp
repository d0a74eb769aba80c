/*
 * Answers casts and touch tests by checking the input and passing it on to the `CollisionSpace` of
 * `PhysicsWorld`, with a filter that accepts solids on the wanted layers. Input that fails the
 * checks counts as no hit.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

// Even an infinite `maxDistance` is cut to this, which keeps the swept bounds finite.
constexpr float longestCast = 1000;

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask layers) {
    // Radius 0 makes `FirstHit` cast a ray.
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, LayerMask layers) {
    const Ray ray{origin, Normalized(direction)};
    // Written as a negated test so that a NaN length or distance is refused too.
    if (!IsWithinWorld(origin) || !(glm::length(ray.direction) > 0 && maxDistance > 0)) {
        return std::nullopt;
    }
    const auto hit = PhysicsWorld::Get().Space().FirstHit(
        {ray, radius, std::min(maxDistance, longestCast)}, [layers](const Collider& collider) {
            return !collider.IsTrigger() && layers.Contains(collider.GetGameObject().Layer());
        });
    if (!hit) return std::nullopt;
    return RaycastHit{hit->collider, hit->point, hit->normal, hit->distance};
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask layers) {
    if (!IsWithinWorld(center) || !(radius > 0)) return false;
    return PhysicsWorld::Get().Space().TouchesBall(
        center, radius, [layers](const Collider& collider) {
            return !collider.IsTrigger() && layers.Contains(collider.GetGameObject().Layer());
        });
}

std::vector<Volume> Physics::Scenery() {
    return PhysicsWorld::Get().Scenery();
}

int Physics::SceneryVersion() {
    return PhysicsWorld::Get().SceneryVersion();
}

} // namespace Engine
