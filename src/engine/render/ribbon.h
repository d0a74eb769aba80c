#pragma once

#include <span>

#include "engine/core/enums.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

NAMED_ENUM(RibbonFacing, Camera, Up);

struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color;
    float u = 0; ///< The texture runs along the ribbon with u, and across it with v from 0 to 1.
};

/// Adds a strip through `points`, of which no two in a row may be at one place.
void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, RibbonFacing facing,
               const View& view);

} // namespace Engine
