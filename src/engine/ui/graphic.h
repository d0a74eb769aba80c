#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Something that a canvas shows within a rectangle, and that pointers can hit even when its colour
/// is clear. An object has one at the most.
class Graphic : public UiComponent {
public:
    CLASS_FIELDS(Graphic, UiComponent, _color, _raycastTarget);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Whether it stops pointers, or lets them through.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// The room that it asks a layout for. Widths are settled before heights are asked.
    virtual LayoutSize Measure(RectAxis) { return {}; }

    /// Rebuilds the mesh if it is out of date. Answers a number that no other mesh has had.
    std::uint64_t UpdateMesh();
    const DrawList& Mesh() const { return _mesh; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Fills an empty list, in the object's own space and in `GetColor()`. Runs only in drawn
    /// frames, after a change of colour or size or a call of `SetMeshDirty`.
    virtual void BuildMesh(DrawList& mesh) = 0;
    void SetMeshDirty() { _meshId = 0; }
    /// Says that `Measure` would now answer differently.
    void SetLayoutDirty() { Layout::MarkDirty(GetRectTransform()); }

private:
    Color _color;
    bool _raycastTarget = true;

    DrawList _mesh;
    Rect _meshRect;
    std::uint64_t _meshId = 0;
};

} // namespace Engine
