#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/placed_graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

NAMED_ENUM(RenderMode, ScreenSpaceOverlay, WorldSpace);

/// Shows the graphics below it, parents beneath children and earlier siblings beneath later ones,
/// and lets pointers reach them. A screen canvas covers the screen, and its world space is pixels.
///
/// A canvas inside another takes that one's render mode, and is just a part of it unless it
/// overrides the sorting.
class Canvas final : public UiComponent {
public:
    CLASS_FIELDS(Canvas, UiComponent, _renderMode, _sortingOrder, _overrideSorting, _depthTest);

    /// The enabled canvases, oldest first. Good until one is enabled or disabled.
    static std::span<Canvas* const> All();

    RenderMode GetRenderMode() const { return Root()._renderMode; }
    void SetRenderMode(RenderMode mode);
    /// Higher lies on top. Every screen canvas lies on top of every world canvas.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// Pixels to a canvas unit; 1 in the world.
    float ScaleFactor() const { return Root()._scaleFactor; }

    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Whether it is drawn and sorted by itself rather than as a part of the canvas round it.
    bool StandsAlone() const { return _overrideSorting || IsRoot(); }

    /// Between the screen and this canvas's world space. None for a world canvas without a main
    /// camera, or for a point behind that camera.
    std::optional<Ray> ScreenPointToRay(Vector2 point) const;
    std::optional<Vector2> WorldToScreenPoint(Vector3 point) const;

    /// Makes a root screen canvas cover the screen, at the scale that its `CanvasScaler` asks for.
    void FitScreen();
    /// Hands over the canvas's triangles, which are put together anew only after a change.
    void Draw(DrawQueue& queue);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }

private:
    void Refill();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _depthTest = true; ///< In the world: whether solid things in front hide it.

    float _scaleFactor = 1;
    std::vector<PlacedGraphic> _placed, _drawn; ///< In this frame, and in `_list`.
    DrawList _list;
};

} // namespace Engine
