/*
 * Derives from a camera's pose and projection the axes, the combined matrix and six inward-facing
 * planes that Sees tests balls against.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

View::View(Vector3 position, Quaternion rotation, const Matrix4& projection, float heightInPixels)
    : _position(position),
      _axes(glm::mat3_cast(rotation)),
      _worldToClip(projection * glm::translate(Matrix4(glm::transpose(_axes)), -position)),
      _pixelSize(2 / (projection[1][1] * heightInPixels)),
      _isOrthographic(projection[3][3] != 0) {
    const Matrix4 rows = glm::transpose(_worldToClip);
    for (int i = 0; i < 6; ++i) {
        // Planes come in pairs for x, y and z. The last, rows[3] - rows[2], is the far plane that
        // Reach reads.
        const Vector4 plane = rows[3] + (i % 2 == 0 ? rows[i / 2] : -rows[i / 2]);
        // Unit normals make the plane equation a distance in world units, comparable with a
        // radius.
        _planes[i] = plane / glm::length(Vector3(plane));
    }
}

bool View::Sees(Vector3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        return plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w >= -radius;
    });
}

} // namespace Engine
