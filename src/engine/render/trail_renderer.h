#pragma once

#include <vector>

#include "engine/render/ribbon.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

/// A fading streak along the way its transform has just come. Disabling it wipes it.
class TrailRenderer : public Visual {
public:
    CLASS_FIELDS(TrailRenderer, Visual, time, minVertexDistance, startWidth, endWidth, startColor,
                 endColor, facing, sprite);

    void Clear() { _marks.clear(); }
    int PositionCount() const { return _marks.size(); }
    void Submit(FrameContents& frame) override;

    float time = 0.35f; ///< Seconds that a point of it lasts.
    float minVertexDistance = 0.15f;
    float startWidth = 0.5f, endWidth = 0;
    Color startColor{1, 1, 1, 0.7f}, endColor{1, 1, 1, 0};
    RibbonFacing facing = RibbonFacing::Camera;
    Ref<Sprite> sprite; ///< Stretched over the whole trail, its right side at the head.

protected:
    void OnDisable() override;

private:
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    void LateUpdate() override;
    void AddToRibbon(const Mark& mark);

    std::vector<Mark> _marks; ///< Oldest first.
    std::vector<RibbonPoint> _ribbon;
    DrawList _list;
};

} // namespace Engine
