/*
 * Bakes solids into the bytes of a Detour tile. The constructor fixes the bounds and cell size
 * that the later stages share; `Bake` then runs the stages in a set order, each reading what the
 * one before left in the members. The first stage to fail ends the bake with an empty result.
 * Lengths are in world units and are turned into cells or voxels where Recast wants counts.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/triangulate.h"

namespace Engine {
namespace {

constexpr float finestCell = 0.3f;
constexpr float maxCellsAcross = 512; ///< A larger world gets coarser cells, not a longer bake.
constexpr float cellHeight = 0.1f;
/// Square metres. Smaller islands, such as the tops of furniture, would only mislead a search.
constexpr float smallestIsland = 30;
constexpr float longestEdge = 8;
constexpr float outlineError = 1.3f; ///< In cells.
constexpr float detailSpacing = 1.5f;

// Recast's objects must go back through its own free functions, so each pointer carries its
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages in order: solids to voxels, voxels to floors, floors to polygons.
class Baker {
public:
    // Needs at least one solid, since the bounds grow from the first one's position.
    Baker(std::span<const Volume> solids, const NavMeshAgent& agent)
        : _solids(solids), _agent(agent), _min(solids.front().pose.position), _max(_min) {
        for (const Volume& solid : solids) {
            _min = glm::min(_min, solid.GetBounds().Min());
            _max = glm::max(_max, solid.GetBounds().Max());
        }
        // Leaves room for the agent to stand on the highest surface inside the grid.
        _max.y += agent.height;
        // Up to 153.6 across, 512 cells of 0.3 are enough; a world 300 across gets cells of about
        // 0.59.
        _cell = std::max(finestCell, std::max(_max.x - _min.x, _max.z - _min.z) / maxCellsAcross);
    }

    std::vector<unsigned char> Bake() {
        if (!Voxelize() || !FindFloors() || !MakePolygons()) return {};
        return PackTile();
    }

private:
    // Rounded up, so that a gap slightly too low is not accepted: a height of 1.75 needs 18
    // voxels.
    int Headroom() const { return CeilToInt(_agent.height / cellHeight); }
    int Climb() const { return RoundToInt(_agent.stepHeight / cellHeight); }

    bool Voxelize() {
        int width = 0, depth = 0;
        rcCalcGridSize(&_min.x, &_max.x, _cell, &width, &depth);
        if (width == 0 || depth == 0) return false;
        if (!rcCreateHeightfield(&_context, *_voxels, width, depth, &_min.x, &_max.x, _cell,
                                 cellHeight)) {
            return false;
        }
        for (const Volume& solid : _solids) {
            for (const Triangle& face : Triangulate(solid)) {
                // Steep faces are still drawn, as obstacles that nobody can stand on.
                const bool gentle = Angle(face.normal, WorldUp) <= _agent.maxSlope;
                rcRasterizeTriangle(&_context, &face.a.x, &face.b.x, &face.c.x,
                                    gentle ? RC_WALKABLE_AREA : RC_NULL_AREA, *_voxels, Climb());
            }
        }
        // This can make low obstacles walkable again, so it runs before the headroom filter, which
        // then rejects those with too little space above them.
        rcFilterLowHangingWalkableObstacles(&_context, Climb(), *_voxels);
        rcFilterWalkableLowHeightSpans(&_context, Headroom(), *_voxels);
        return true;
    }

    bool FindFloors() {
        if (!rcBuildCompactHeightfield(&_context, Headroom(), Climb(), *_voxels, *_floors)) {
            return false;
        }
        // Comes before the erosion, which then also keeps the agent's radius away from the floors
        // removed here.
        for (const Volume& solid : _solids) RemoveFloorsInside(solid);
        // Both sizes are given in cells. With cells of 0.3, a radius of 0.6 erodes 2 cells, and
        // the smallest island of 30 is 333 cells.
        return rcErodeWalkableArea(&_context, RoundToInt(_agent.radius / _cell), *_floors) &&
               rcBuildLayerRegions(&_context, *_floors, 0,
                                   RoundToInt(smallestIsland / (_cell * _cell)));
    }

    /// Only a solid's skin becomes voxels, so the ground under a tall one passes for a room.
    void RemoveFloorsInside(const Volume& solid) {
        const Bounds bounds = solid.GetBounds();
        const glm::ivec3 first((bounds.Min() - _min) / _cell);
        const glm::ivec3 last((bounds.Max() - _min) / _cell);
        // A solid at the far edge of the bounds can yield an index one past the grid, hence the
        // clamp. `first` cannot be negative, because `_min` is the least corner of all solids.
        for (int z = first.z; z <= std::min(last.z, _floors->height - 1); ++z) {
            for (int x = first.x; x <= std::min(last.x, _floors->width - 1); ++x) {
                const rcCompactCell& column = _floors->cells[x + z * _floors->width];
                for (int i = column.index; i < column.index + column.count; ++i) {
                    // Tests the middle of the agent's body, not its feet, which would touch the
                    // solid it stands on. A floor at voxel 12 and a height of 1.8 give 1.2 + 0.9 =
                    // 2.1 above the base.
                    const float waist = _floors->spans[i].y * cellHeight + _agent.height / 2;
                    const Vector3 point =
                        _min + Vector3((x + 0.5f) * _cell, waist, (z + 0.5f) * _cell);
                    // The spans of a column run upwards, so the rest are above the solid too.
                    if (point.y > bounds.Max().y) break;
                    if (solid.Contains(point)) _floors->areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    bool MakePolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // The edge limit is in cells too: 8 / 0.3 rounds to 27. A result without outlines counts
        // as failure, since there is nowhere to stand.
        return rcBuildContours(&_context, *_floors, outlineError, RoundToInt(longestEdge / _cell),
                               *outlines) &&
               outlines->nconts > 0 &&
               rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_floors, detailSpacing, cellHeight,
                                     *_detail);
    }

    std::vector<unsigned char> PackTile() {
        std::fill_n(_polygons->flags, _polygons->npolys, 1); // Queries skip polygons without flags.
        dtNavMeshCreateParams parts{};
        parts.verts = _polygons->verts;
        parts.vertCount = _polygons->nverts;
        parts.polys = _polygons->polys;
        parts.polyFlags = _polygons->flags;
        parts.polyAreas = _polygons->areas;
        parts.polyCount = _polygons->npolys;
        parts.nvp = _polygons->nvp;
        parts.detailMeshes = _detail->meshes;
        parts.detailVerts = _detail->verts;
        parts.detailVertsCount = _detail->nverts;
        parts.detailTris = _detail->tris;
        parts.detailTriCount = _detail->ntris;
        rcVcopy(parts.bmin, _polygons->bmin);
        rcVcopy(parts.bmax, _polygons->bmax);
        // Detour takes these three in world units, unlike the voxel counts used for the bake.
        parts.walkableHeight = _agent.height;
        parts.walkableRadius = _agent.radius;
        parts.walkableClimb = _agent.stepHeight;
        parts.cs = _cell;
        parts.ch = cellHeight;
        parts.buildBvTree = true;

        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&parts, &bytes, &size)) return {};
        // Copied so that Detour's buffer can be given back to its own allocator at once.
        std::vector<unsigned char> tile(bytes, bytes + size);
        dtFree(bytes);
        return tile;
    }

    std::span<const Volume> _solids;
    NavMeshAgent _agent;
    // `_max` is initialized from `_min`, so `_min` has to be declared first.
    Vector3 _min, _max;
    float _cell = finestCell;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::vector<unsigned char> BakeNavMeshTile(std::span<const Volume> solids,
                                           const NavMeshAgent& agent) {
    // `Baker` reads the first solid, so an empty span must stop here.
    if (solids.empty()) return {};
    return Baker(solids, agent).Bake();
}

} // namespace Engine
