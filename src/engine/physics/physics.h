#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0; ///< How far the ray, or the sphere's centre, got.
};

/// Questions about the enabled colliders, where they are now.
namespace Physics {

inline constexpr Vector3 gravity{0, -9.81f, 0};

/// The first solid on a ray. Casts pass through triggers and through any solid that they start in.
/// The direction may have any length; without one, nothing is hit.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  LayerMask layers = LayerMask::Everything());
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                     float maxDistance, LayerMask layers = LayerMask::Everything());

/// Whether a ball touches a solid.
bool CheckSphere(Vector3 center, float radius, LayerMask layers = LayerMask::Everything());

/// The fixed scenery: the solid colliders that belong to no `Rigidbody`.
std::vector<Volume> Scenery();
/// Changes whenever a collider joins or leaves the scenery, but not when one moves.
int SceneryVersion();

} // namespace Physics
} // namespace Engine
