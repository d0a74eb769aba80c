#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Keep one and fill it again and again; it then allocates nothing.
struct NavMeshPath {
    std::vector<Vector3> corners; ///< From the start to the end, both included.
};

/// Ways on foot through the scenery, which is every solid collider without a `Rigidbody`. The mesh
/// is baked for the first question, and again after scenery has been added or removed.
namespace NavMesh {

/// The nearest place to stand, when there is one within `maxDistance`.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

/// The shortest way between two points on the mesh; when the end cannot be reached, a way that
/// stops near it. False, with no corners, when either point is off the mesh.
bool CalculatePath(Vector3 start, Vector3 end, NavMeshPath& path);

} // namespace NavMesh
} // namespace Engine
