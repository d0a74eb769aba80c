#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace Engine {

/// The size and the abilities of whoever follows the paths.
struct NavMeshAgent {
    float radius = 0.6f;
    float height = 1.6f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
};

/// The navigation mesh over a set of solids: where an agent can stand, and the ways between.
class WalkableSurface {
public:
    explicit WalkableSurface(std::span<const Volume> solids, const NavMeshAgent& agent = {});
    ~WalkableSurface();

    /// The nearest point of the surface, when there is one within `maxDistance`.
    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance) const;

    /// Replaces `corners` with the shortest way, which follows rises and dips of the ground. When
    /// the end cannot be reached, the way stops near it. False when an end is off the surface.
    bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const;

private:
    struct Mesh;
    std::unique_ptr<Mesh> _mesh; ///< Null when there is nowhere to stand.
};

} // namespace Engine
