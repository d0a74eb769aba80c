#pragma once

#include "engine/render/model/mesh.h"

namespace Engine {

/// Takes out those of the vertices from `firstLoose` on that neither the surface nor the edges of
/// its colours need in order to stay within `tolerance`. Painting leaves many such behind.
void Simplify(Mesh& mesh, std::size_t firstLoose, float tolerance);

} // namespace Engine
