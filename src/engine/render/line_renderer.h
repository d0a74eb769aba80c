#pragma once

#include <vector>

#include "engine/render/ribbon.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

struct LineMaterial {
    Ref<Sprite> sprite; ///< Repeated along the line, its right side towards the end.
    Color color;
    float tileLength = 0;      ///< 0 keeps the sprite's shape at the line's start width.
    Vector2 mainTextureOffset; ///< In tiles. A falling x moves the pattern towards the end.
    RECORD_FIELDS(sprite, color, tileLength, mainTextureOffset);
};

/// A flat strip through a list of points.
class LineRenderer : public Visual {
public:
    CLASS_FIELDS(LineRenderer, Visual, positions, useWorldSpace, startWidth, endWidth, facing,
                 material);

    void Submit(FrameContents& frame) override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true; ///< Or else the points move with the transform.
    float startWidth = 0.2f, endWidth = 0.2f;
    RibbonFacing facing = RibbonFacing::Up;
    LineMaterial material;

private:
    float TileLength() const;

    std::vector<RibbonPoint> _ribbon;
    DrawList _list;
};

} // namespace Engine
