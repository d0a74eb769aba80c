#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace Engine {

struct Triangle {
    Vector3 a, b, c;
    Vector3 normal; ///< Points out of the solid.
};

/// The skin of a solid in world space; round ones come out faceted.
std::vector<Triangle> Triangulate(const Volume& solid);

} // namespace Engine
