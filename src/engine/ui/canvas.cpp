/*
 * Fits canvases to the screen, converts between screen and world points, and queues their graphics
 * for drawing. Enabling a canvas adds it to a shared list and fits it. `Draw` places the graphics
 * anew each time, but rebuilds the draw list only when the placement differs from the one last
 * drawn. In overlay mode a world unit is a pixel, which the fitting and both conversions rely on.
 */
#include "engine/ui/canvas.h"

#include "engine/core/statics.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

struct EnabledCanvases {
    std::vector<Canvas*> all;
};

} // namespace

// A view of the live list: enabling or disabling a canvas while walking it can make it invalid.
std::span<Canvas* const> Canvas::All() {
    return Static<EnabledCanvases>().all;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    // `FitScreen` returns early outside overlay mode, so without this the old scale would remain.
    _scaleFactor = 1;
    FitScreen();
}

const Canvas& Canvas::Root() const {
    // Starts at the parent, since this canvas would otherwise find itself.
    const RectTransform* parent = GetRectTransform().ParentRect();
    const Canvas* outer = parent ? parent->GetCanvas() : nullptr;
    return outer ? outer->Root() : *this;
}

std::optional<Ray> Canvas::ScreenPointToRay(Vector2 point) const {
    if (GetRenderMode() == RenderMode::ScreenSpaceOverlay) return Ray{{point, -1000}, WorldForward};
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->ScreenPointToRay(point)) : std::nullopt;
}

std::optional<Vector2> Canvas::WorldToScreenPoint(Vector3 point) const {
    if (GetRenderMode() == RenderMode::ScreenSpaceOverlay) return point;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 projected = camera->WorldToScreenPoint(point);
    // A point at or behind the camera's plane has no place on the screen.
    return projected.z > 0 ? std::optional<Vector2>(projected) : std::nullopt;
}

void Canvas::FitScreen() {
    if (_renderMode != RenderMode::ScreenSpaceOverlay || !IsRoot()) return;

    // At least one pixel each way, so that a minimized window gives no empty canvas.
    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFor(screen) : 1;

    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    // With both anchors in one point, the size delta is the size itself. A 1920 by 1080 screen at
    // factor 2 gives 960 by 540 units, which the scale below stretches back over the whole screen
    // from its centre.
    rect.SetSizeDelta(screen / _scaleFactor);
    GetTransform().SetPosition({screen / 2.0f, 0});
    GetTransform().SetLocalScale(Vector3(_scaleFactor));
}

void Canvas::Draw(DrawQueue& queue) {
    if (!StandsAlone()) return;
    const float alpha = CombinedGroups(GetRectTransform()).alpha;
    if (alpha <= 0) return;

    PlaceGraphics(*this, PlaceFor::Drawing, _placed);
    if (_placed != _drawn) Refill();
    if (_list.IsEmpty()) return;

    // A nested canvas keeps its own sorting order but takes the depth test from its root.
    const DrawPlacement placement{.transform = GetTransform().LocalToWorld(),
                                  .alpha = alpha,
                                  .sortingOrder = _sortingOrder,
                                  .depthTest = Root()._depthTest,
                                  .layer = GetGameObject().Layer()};
    if (GetRenderMode() == RenderMode::WorldSpace) {
        queue.AddWorld(_list, placement);
    } else {
        queue.AddOverlay(_list, placement);
    }
}

void Canvas::OnEnable() {
    GetRectTransform().parts.canvas = this;
    Static<EnabledCanvases>().all.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    GetRectTransform().parts.canvas = nullptr;
    std::erase(Static<EnabledCanvases>().all, this);
    _list.Clear(); // Lets go of its pictures.
    // Without this, a canvas enabled again with the same placement would look already drawn and
    // keep its empty list.
    _drawn.clear();
}

void Canvas::Refill() {
    _list.Clear();
    for (const PlacedGraphic& placed : _placed) {
        _list.SetClip(placed.clip);
        _list.Append(placed.graphic->Mesh(), placed.toCanvas, placed.tint);
    }
    // Swapping remembers what was drawn and lets both vectors keep their storage for the next
    // frames.
    _drawn.swap(_placed);
}

} // namespace Engine
