#pragma once

#include <memory>

#include "engine/render/model/mesh.h"
#include "engine/render/model/model_part.h"

namespace Engine {

/// A model at one level of detail. A mesh with nothing in it is null.
struct ModelMeshes {
    std::shared_ptr<const Mesh> solid, shadow, sheer;
    bool isGlossy = false;
};

/// Merges all parts into as few triangles as keep the surface within `tolerance` of its true
/// shape. Parts smaller than that, and triangles buried in other parts, are left out.
ModelMeshes BuildMeshes(const ModelPart& model, float tolerance);

/// A box round the model that is right to about a hundredth of a unit.
Bounds MeasureModel(const ModelPart& model);

/// A coarse copy of a model's shape, for telling what a line passes through or a ball touches:
/// each copy of each shape, such as a trunk or a crown, with its box and its triangles.
struct ModelSketch {
    struct Piece {
        Bounds box;
        std::uint32_t first, count; ///< Of `corners`, three to a triangle.
    };
    std::vector<Piece> pieces;
    std::vector<Vector3> corners;
};

/// Leaves out shadows, and whatever is smaller than `tolerance`.
ModelSketch SketchModel(const ModelPart& model, float tolerance);

} // namespace Engine
