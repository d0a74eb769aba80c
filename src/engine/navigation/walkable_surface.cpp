/*
 * Bakes solids into a Detour navigation mesh and answers where an agent can stand and how to walk
 * between two points. A path search snaps both ends to the mesh, finds a corridor of polygons,
 * pulls a straight line through it and then bends each stretch to the ground. When baking or setup
 * fails, `_mesh` stays null and the queries find nothing.
 */
#include "engine/navigation/walkable_surface.h"

#include <array>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh_baker.h"

namespace Engine {
namespace {

// A corridor with more polygons than this is cut off at its far end, and the way then stops inside
// the last polygon kept.
constexpr int maxPolygons = 512;
constexpr int maxCorners = 256;
constexpr int searchNodes = 4096;
/// How far from the surface the ends of a path may lie.
constexpr float endTolerance = 1;
/// A straight stretch is compared with the ground this often, and bent where it is further off.
constexpr float drapeSpacing = 1;
constexpr float drapeTolerance = 0.15f;

/// A point on the mesh and the polygon that it lies in.
struct Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

} // namespace

struct WalkableSurface::Mesh {
    std::vector<unsigned char> tile; ///< Used in place by `polygons`.
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter anywhere;

    std::optional<Spot> Nearest(Vector3 point, float maxDistance) const {
        const Vector3 reach(maxDistance);
        if (!IsWithinWorld(point) || !IsWithinWorld(reach)) return std::nullopt;

        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &anywhere, &spot.polygon, &spot.point.x);
        // The query looks through a box, which reaches further at its corners than the distance
        // allows: with 1, a point off by (0.9, 0, 0.9) is in the box but about 1.27 away.
        if (!spot.polygon || glm::distance(point, spot.point) > maxDistance) return std::nullopt;
        return spot;
    }

    /// Adds the corners that keep the stretch between two corners on the ground, ends excluded.
    void Drape(Vector3 from, Vector3 to, std::span<const dtPolyRef> corridor,
               std::vector<Vector3>& corners) const {
        // A stretch of 3.4 makes 4 pieces and so 3 samples between the ends. One no longer than
        // the spacing makes no samples, and the recursion stops there.
        const int pieces = CeilToInt(glm::distance(from, to) / drapeSpacing);
        Vector3 bend;
        float largestGap = drapeTolerance;
        for (int piece = 1; piece < pieces; ++piece) {
            const Vector3 point = Lerp(from, to, float(piece) / float(pieces));
            const float ground = GroundHeight(point, corridor);
            if (std::abs(ground - point.y) <= largestGap) continue;
            largestGap = std::abs(ground - point.y);
            bend = {point.x, ground, point.z};
        }
        if (largestGap == drapeTolerance) return;

        Drape(from, bend, corridor, corners);
        corners.push_back(bend);
        Drape(bend, to, corridor, corners);
    }

    float GroundHeight(Vector3 point, std::span<const dtPolyRef> corridor) const {
        for (const dtPolyRef polygon : corridor) {
            float height = 0;
            if (dtStatusSucceed(query.getPolyHeight(polygon, &point.x, &height))) return height;
        }
        // Off the corridor the point counts as being on the ground, so it causes no bend.
        return point.y;
    }
};

WalkableSurface::WalkableSurface(std::span<const Volume> solids, const NavMeshAgent& agent) {
    auto mesh = std::make_unique<Mesh>();
    mesh->tile = BakeNavMeshTile(solids, agent);
    if (mesh->tile.empty()) return;
    // Flag 0 leaves the tile's memory with the vector, so Detour does not free it.
    if (dtStatusFailed(mesh->polygons.init(mesh->tile.data(), int(mesh->tile.size()), 0))) return;
    if (dtStatusFailed(mesh->query.init(&mesh->polygons, searchNodes))) return;
    _mesh = std::move(mesh);
}

WalkableSurface::~WalkableSurface() = default;

std::optional<Vector3> WalkableSurface::NearestPoint(Vector3 point, float maxDistance) const {
    const std::optional<Spot> spot = _mesh ? _mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool WalkableSurface::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!_mesh) return false;
    const std::optional<Spot> from = _mesh->Nearest(start, endTolerance);
    const std::optional<Spot> to = _mesh->Nearest(end, endTolerance);
    if (!from || !to) return false;

    std::array<dtPolyRef, maxPolygons> corridor;
    int length = 0;
    _mesh->query.findPath(from->polygon, to->polygon, &from->point.x, &to->point.x,
                          &_mesh->anywhere, corridor.data(), &length, maxPolygons);
    if (length == 0) return false;

    Vector3 reached;
    // If the corridor stops short of the end, this moves the goal to the nearest point of its last
    // polygon.
    _mesh->query.closestPointOnPoly(corridor[length - 1], &to->point.x, &reached.x, nullptr);
    std::array<float, 3 * maxCorners> turns;
    int count = 0;
    _mesh->query.findStraightPath(&from->point.x, &reached.x, corridor.data(), length, turns.data(),
                                  nullptr, nullptr, &count, maxCorners);

    for (int i = 0; i < count; ++i) {
        const Vector3 turn{turns[3 * i], turns[3 * i + 1], turns[3 * i + 2]};
        // `Drape` leaves out its ends, so `corners.back()` is still the previous turn. It takes
        // both points by value, since growing `corners` may move its memory.
        if (i > 0) _mesh->Drape(corners.back(), turn, std::span(corridor).first(length), corners);
        corners.push_back(turn);
    }
    return count > 0;
}

} // namespace Engine
