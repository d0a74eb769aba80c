#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Texture;

struct GlyphEdge {
    Vector2 from, to;
};

/// A glyph on a grid of pixels whose rows run upwards.
struct GlyphShape {
    glm::ivec2 corner; ///< The grid's lower left corner, from the glyph's origin.
    glm::ivec2 size;
    std::vector<GlyphEdge> edges;       ///< The contours; none of length 0.
    std::vector<std::uint8_t> coverage; ///< How much of each pixel is inside.
};

/// A one-channel picture of the distance to the contours: half on them, rising to 1 at `reach`
/// pixels inside and falling to 0 at `reach` pixels outside.
Texture MakeDistanceField(const GlyphShape& shape, float reach);

} // namespace Engine
