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

} // namespace Engine
