#pragma once

#include <functional>
#include <vector>

#include "engine/render/model/mesh_paint.h"
#include "engine/render/model/model_part.h"

namespace Engine {

/// One entry of a part's paint list, ready to be put on meshes.
class Marking {
public:
    /// `surface` gives the whole part, over which spots and patches are spread. It must be the same
    /// at every level of detail, or they would jump about.
    Marking(const ModelPaint& paint, const std::function<Mesh()>& surface);

    void Apply(Mesh& mesh, float tolerance) const;

private:
    /// Above 0 inside the marking; for stripes and gradients, the way along them.
    float Field(Vector3 point) const;
    float FieldOfCopies(Vector3 point) const;
    float StripesField(Vector3 point) const;
    float SpotsField(Vector3 point) const;
    float PatchesField(Vector3 point) const;

    const ModelPaint& _paint;
    glm::mat3 _unturn;
    std::vector<Matrix4> _fromCopies;
    std::vector<float> _levels{0};
    std::vector<Vector3> _centers;
};

} // namespace Engine
