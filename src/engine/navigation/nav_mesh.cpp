/*
 * Answers navigation questions from one cached surface, baked from the physics scenery when a
 * question finds none or finds the scenery's version changed.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/statics.h"
#include "engine/navigation/walkable_surface.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

struct Baked {
    std::optional<WalkableSurface> surface;
    int sceneryVersion = 0;
};

const WalkableSurface& CurrentSurface() {
    Baked& baked = Static<Baked>();
    const int version = Physics::SceneryVersion();
    if (!baked.surface || baked.sceneryVersion != version) {
        // This replaces the old surface in place, so a reference from an earlier `CurrentSurface`
        // call must not be kept across questions.
        baked.surface.emplace(Physics::Scenery());
        baked.sceneryVersion = version;
    }
    return *baked.surface;
}

} // namespace

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
    return CurrentSurface().NearestPoint(position, maxDistance);
}

bool NavMesh::CalculatePath(Vector3 start, Vector3 end, NavMeshPath& path) {
    return CurrentSurface().FindPath(start, end, path.corners);
}

} // namespace Engine
