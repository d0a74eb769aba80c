/*
 * Records where the transform has been and draws it as a ribbon. LateUpdate ages the marks, drops
 * expired ones and adds another after enough movement; Submit rebuilds the ribbon from them.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/frame_contents.h"
#include "engine/scene/transform.h"

namespace Engine {

void TrailRenderer::OnDisable() {
    Visual::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : _marks) mark.age += Time::DeltaTime();
    std::erase_if(_marks, [&](const Mark& mark) { return mark.age > time; });

    const Vector3 here = GetTransform().Position();
    if (_marks.empty() || glm::distance(here, _marks.back().position) > minVertexDistance) {
        _marks.push_back({here});
    }
}

void TrailRenderer::Submit(FrameContents& frame) {
    _ribbon.clear();
    for (const Mark& mark : _marks) AddToRibbon(mark);
    // The present position ends the ribbon without becoming a mark, so the head keeps up with the
    // transform between marks.
    AddToRibbon({GetTransform().Position()});

    _list.Clear();
    if (sprite) _list.SetTexture(sprite->TilingTexture());
    AddRibbon(_list, _ribbon, facing, frame.view);
    frame.lists.AddWorld(_list);
}

void TrailRenderer::AddToRibbon(const Mark& mark) {
    if (!_ribbon.empty() && Approximately(mark.position, _ribbon.back().position)) return;
    // At age 0.07 of 0.35 seconds this is 0.2, which puts the point at 0.8 along the sprite.
    const float faded = InverseLerp(0, time, mark.age);
    _ribbon.push_back({mark.position, Lerp(startWidth, endWidth, faded),
                       Lerp(startColor, endColor, faded), 1 - faded});
}

} // namespace Engine
