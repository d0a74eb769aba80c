/*
 * Answers geometric questions about placed boxes, spheres and capsules. Points are first turned
 * into the shape's own axes, where a box compares them with its half sizes and a round shape
 * measures from its shaft, a single point for a sphere. Bounds go the other way, from local axes
 * to world ones.
 */
#include "engine/physics/shape.h"

namespace Engine {

Bounds Volume::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    if (shape.kind != Shape::Kind::Box) {
        return {pose.position, glm::abs(axes[1]) * shape.HalfShaft() + shape.Radius()};
    }
    // Absolute axes add up the farthest reach: extents (1, 2, 3) turned 90 degrees about z give
    // (2, 1, 3).
    const glm::mat3 reach{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    return {pose.position, reach * shape.extents};
}

bool Volume::Contains(Vector3 point) const {
    Vector3 local = glm::abs(glm::conjugate(pose.rotation) * (point - pose.position));
    if (shape.kind == Shape::Kind::Box) return glm::all(glm::lessThanEqual(local, shape.extents));

    local.y = std::max(local.y - shape.HalfShaft(), 0.0f);
    return glm::length(local) <= shape.Radius();
}

Vector3 Volume::NormalAt(Vector3 point) const {
    Vector3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    if (shape.kind == Shape::Kind::Box) {
        const Vector3 outside = glm::abs(local) - shape.extents;
        const float nearestFace = std::max({outside.x, outside.y, outside.z});
        // The step keeps just the axes nearest their face; on an edge two remain and the normal is
        // diagonal.
        local = glm::sign(local) * glm::step(nearestFace, outside);
    } else {
        local.y -= std::clamp(local.y, -shape.HalfShaft(), shape.HalfShaft());
    }
    return pose.rotation * Normalized(local);
}

bool Volume::IsSound() const {
    return IsWithinWorld(shape.extents) && IsWithinWorld(pose.position) &&
           std::isfinite(glm::length(pose.rotation));
}

bool IsWithinWorld(Vector3 vector) {
    constexpr float limit = 100'000;
    // Comparisons with NaN are false, so NaN fails here too.
    return std::abs(vector.x) < limit && std::abs(vector.y) < limit && std::abs(vector.z) < limit;
}

} // namespace Engine
