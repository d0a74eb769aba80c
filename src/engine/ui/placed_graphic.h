#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class Graphic;

/// A graphic as it stands in its canvas in this frame. Two equal ones give the same triangles.
struct PlacedGraphic {
    Graphic* graphic;
    std::uint64_t meshId;
    Matrix4 toCanvas;
    Color tint;
    std::optional<Rect> clip; ///< In the canvas's space.

    bool operator==(const PlacedGraphic&) const = default;
};

enum class PlaceFor {
    Drawing,  ///< Brings meshes up to date, and shows controls as pressed or disabled.
    Pointing, ///< Only the graphics that take pointers; builds nothing.
};

/// Fills `placed` with the graphics of a canvas from the bottom up, leaving out whatever is faded
/// to nothing or masked away. The groups on and above the canvas itself are the caller's business.
void PlaceGraphics(Canvas& canvas, PlaceFor purpose, std::vector<PlacedGraphic>& placed);

} // namespace Engine
