/*
 * Turns a mesh into the planes of its faces and uses them to drop triangles hidden in such solids.
 * Because a solid is convex, a triangle with all three corners inside lies inside entirely, so
 * testing vertices is enough.
 */
#include "engine/render/model/buried_triangles.h"

#include <array>

namespace Engine {
namespace {

// Points less deep than this count as outside, so that faces lying on a solid's surface survive
// rounding.
constexpr float leastDepth = 1e-4f;

} // namespace

ConvexSolid::ConvexSolid(const Mesh& mesh) : _bounds(mesh.GetBounds()) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 corner = mesh.vertices[mesh.indices[i]].position;
        const Vector3 face = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - corner,
                                        mesh.vertices[mesh.indices[i + 2]].position - corner);
        const float area = glm::length(face);
        // The length is twice the triangle's area; slivers near 0 have no reliable normal.
        if (area > 1e-10f) _planes.emplace_back(face / area, -glm::dot(face, corner) / area);
    }
}

bool ConvexSolid::Contains(Vector3 point) const {
    // Without planes `all_of` would be true for every point, hence the first check.
    return !_planes.empty() && MayTouch({point}) &&
           std::ranges::all_of(_planes, [&](const Vector4& plane) {
               return plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w <
                      -leastDepth;
           });
}

bool ConvexSolid::MayTouch(const Bounds& bounds) const {
    const Vector3 gap = glm::abs(bounds.center - _bounds.center) - bounds.extents - _bounds.extents;
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

void RemoveBuriedTriangles(Mesh& mesh, std::span<const ConvexSolid> solids) {
    const Bounds bounds = mesh.GetBounds();
    std::vector<char> isInside(mesh.vertices.size());
    for (const ConvexSolid& solid : solids) {
        if (!solid.MayTouch(bounds)) continue;
        std::ranges::transform(mesh.vertices, isInside.begin(),
                               [&](const MeshVertex& v) { return solid.Contains(v.position); });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            if (isInside[corners[0]] && isInside[corners[1]] && isInside[corners[2]]) continue;
            // `kept` never passes `i`, so no unread index is overwritten. Vertices stay, even
            // unused ones, which keeps the other indices and `bounds` valid.
            for (std::uint32_t corner : corners) mesh.indices[kept++] = corner;
        }
        mesh.indices.resize(kept);
    }
}

} // namespace Engine
