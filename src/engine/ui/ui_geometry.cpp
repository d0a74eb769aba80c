/*
 * Rectangle and ray helpers for the UI: clipping, corners in space, bounds, and where a ray meets
 * a transformed plane.
 */
#include "engine/ui/ui_geometry.h"

namespace Engine {

Rect Intersection(Rect a, Rect b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Without the clamp, spans 0 to 2 and 5 to 6 would give a width of -3 instead of 0.
    return MakeRect(min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f));
}

std::array<Vector3, 4> Corners(Rect rect, const Matrix4& transform) {
    const Vector3 origin = transform * Vector4(rect.Min(), 0, 1);
    const Vector3 right = transform[0] * rect.width;
    const Vector3 up = transform[1] * rect.height;
    return {origin, origin + up, origin + up + right, origin + right};
}

Rect BoundsOf(const std::array<Vector3, 4>& points) {
    Vector2 min = points[0], max = points[0];
    for (const Vector2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return MakeRect(min, max - min);
}

std::optional<PlaneHit> HitPlane(const Ray& ray, const Matrix4& planeToWorld) {
    // Solved from the two axes rather than by inverting the matrix, whose z may be scaled to 0.
    const Vector3 right = planeToWorld[0], up = planeToWorld[1];
    const Vector3 normal = glm::cross(right, up);
    const float approach = glm::dot(ray.direction, normal);
    const float area = glm::dot(normal, normal);
    // Either the ray runs along the plane, or an axis has collapsed and spans no plane.
    if (approach == 0 || area == 0) return std::nullopt;

    const Vector3 origin = planeToWorld[3];
    const float distance = glm::dot(origin - ray.origin, normal) / approach;
    // Negated so that NaN is turned away along with hits behind the ray's start.
    if (!(distance >= 0)) return std::nullopt;

    const Vector3 offset = ray.PointAt(distance) - origin;
    // With offset = a * right + b * up, these products give a * area and b * area, even if the
    // axes are skewed.
    const Vector2 point{glm::dot(glm::cross(offset, up), normal),
                        glm::dot(glm::cross(right, offset), normal)};
    return PlaneHit{point / area, distance};
}

} // namespace Engine
