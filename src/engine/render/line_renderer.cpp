#include "engine/render/line_renderer.h"

#include "engine/render/frame_contents.h"
#include "engine/scene/transform.h"

namespace Engine {

void LineRenderer::Submit(FrameContents& frame) {
    // `u` is first the distance along the line, and only then its place in the texture.
    _ribbon.clear();
    float length = 0;
    for (Vector3 position : positions) {
        if (!useWorldSpace) position = GetTransform().TransformPoint(position);
        if (!_ribbon.empty()) {
            if (Approximately(position, _ribbon.back().position)) continue;
            length += glm::distance(position, _ribbon.back().position);
        }
        _ribbon.push_back({.position = position, .color = material.color, .u = length});
    }
    // Tiles are counted from the end, so that they hold still while the start follows a walker.
    for (RibbonPoint& point : _ribbon) {
        point.width = Lerp(startWidth, endWidth, InverseLerp(0, length, point.u));
        point.u = (point.u - length) / TileLength() + material.mainTextureOffset.x;
    }

    _list.Clear();
    if (material.sprite) _list.SetTexture(material.sprite->TilingTexture());
    AddRibbon(_list, _ribbon, facing, frame.view);
    // A long line has no one distance to be sorted by, so it goes under labels and particles.
    frame.lists.AddWorld(_list, {.sortingOrder = -1});
}

float LineRenderer::TileLength() const {
    if (material.tileLength > 0) return material.tileLength;
    const Vector2 shape = material.sprite ? material.sprite->Size() : Vector2(1);
    return std::max(startWidth * shape.x / shape.y, 0.001f);
}

} // namespace Engine
