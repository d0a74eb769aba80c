/*
 * Turns a solid into triangles in world space. Boxes and capsules are both cut into four-sided
 * faces around the solid's origin, and `AddFace` places each by the pose, finds its outward normal
 * and splits it in two.
 */
#include "engine/navigation/triangulate.h"

namespace Engine {
namespace {

constexpr int sectors = 16;
constexpr int bandsPerCap = 8;

/// Adds a four-sided face given by its corners around the solid's own origin.
void AddFace(const Pose& pose, std::array<Vector3, 4> corners, std::vector<Triangle>& skin) {
    for (Vector3& corner : corners) corner = pose.position + pose.rotation * corner;
    const auto [a, b, c, d] = corners;
    // Crossing the diagonals still gives a normal where two corners meet in one point, as at a
    // capsule's poles.
    Vector3 normal = Normalized(glm::cross(c - a, d - b));
    // Corners may come in either winding. Pointing away from the centre is outward because the
    // solids are convex around it.
    if (glm::dot(normal, a - pose.position) < 0) normal = -normal;
    skin.push_back({a, b, c, normal});
    skin.push_back({a, c, d, normal});
}

void AddBox(const Volume& box, std::vector<Triangle>& skin) {
    // For axis 1, `out` lies along y, `u` along z and `v` along x, so `out` and `-out` give the
    // top and bottom. Extents are half sizes.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 out, u, v;
        out[axis] = box.shape.extents[axis];
        u[(axis + 1) % 3] = box.shape.extents[(axis + 1) % 3];
        v[(axis + 2) % 3] = box.shape.extents[(axis + 2) % 3];
        for (const Vector3& middle : {out, -out}) {
            AddFace(box.pose, {middle - u - v, middle + u - v, middle + u + v, middle - u + v},
                    skin);
        }
    }
}

/// Rings count from the lower pole. The equator comes twice, once at each end of the shaft.
Vector3 PointOnCapsule(const Shape& capsule, int ring, int sector) {
    const bool upper = ring > bandsPerCap;
    // With 8 bands, ring 0 is at -90 degrees, rings 8 and 9 are both at 0, and ring 17 is at 90.
    const float latitude = 90.0f * float(ring - bandsPerCap - upper) / bandsPerCap;
    const Vector3 out = Euler({-latitude, 360.0f * float(sector) / sectors, 0}) * WorldForward;
    return out * capsule.Radius() + WorldUp * (upper ? 1.0f : -1.0f) * capsule.HalfShaft();
}

void AddCapsule(const Volume& capsule, std::vector<Triangle>& skin) {
    const Shape& shape = capsule.shape;
    // Makes 17 bands: 8 for each cap and, at ring 8, the shaft between the two equators.
    for (int ring = 0; ring <= 2 * bandsPerCap; ++ring) {
        for (int sector = 0; sector < sectors; ++sector) {
            AddFace(capsule.pose,
                    {PointOnCapsule(shape, ring, sector), PointOnCapsule(shape, ring, sector + 1),
                     PointOnCapsule(shape, ring + 1, sector + 1),
                     PointOnCapsule(shape, ring + 1, sector)},
                    skin);
        }
    }
    // A sphere's shaft has no height.
    std::erase_if(skin, [](const Triangle& face) { return face.normal == Vector3(0); });
}

} // namespace

std::vector<Triangle> Triangulate(const Volume& solid) {
    std::vector<Triangle> skin;
    if (solid.shape.kind == Shape::Kind::Box) {
        AddBox(solid, skin);
    } else {
        AddCapsule(solid, skin);
    }
    return skin;
}

} // namespace Engine
