#pragma once

#include <span>
#include <vector>

#include "engine/render/model/mesh.h"

namespace Engine {

/// The inside of a closed mesh that bulges everywhere.
class ConvexSolid {
public:
    explicit ConvexSolid(const Mesh& mesh);

    /// False on the surface itself.
    bool Contains(Vector3 point) const;
    bool MayTouch(const Bounds& bounds) const;

private:
    Bounds _bounds;
    std::vector<Vector4> _planes;
};

/// Removes the triangles that lie wholly inside one of the solids. Models are heaps of overlapping
/// shapes, so this is often a third of them.
void RemoveBuriedTriangles(Mesh& mesh, std::span<const ConvexSolid> solids);

} // namespace Engine
