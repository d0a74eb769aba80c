#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

inline Rect MakeRect(Vector2 min, Vector2 size) {
    return {min.x, min.y, size.x, size.y};
}

inline bool IsEmpty(Rect rect) {
    return !(rect.width > 0 && rect.height > 0);
}

/// What two rectangles share; empty when they do not overlap.
Rect Intersection(Rect a, Rect b);
std::array<Vector3, 4> Corners(Rect rect, const Matrix4& transform);
/// The smallest rectangle round the x and y of the points.
Rect BoundsOf(const std::array<Vector3, 4>& points);

struct PlaneHit {
    Vector2 point;  ///< In the plane's own space.
    float distance; ///< Along the ray.
};

/// Where a ray meets the xy plane of a space, from either side.
std::optional<PlaneHit> HitPlane(const Ray& ray, const Matrix4& planeToWorld);

} // namespace Engine
