/*
 * Works out for one object which screen pixels it covers, whether a press would reach it and what
 * its label says. `ScreenArea` projects the rectangle and narrows it by the masks on the way up;
 * `IsPressable` then asks the event system what lies at the middle of that area.
 */
#include "engine/ui/inspection.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {
namespace {

/// Empty when a corner is behind the camera.
Rect Project(const RectTransform& rect, const Canvas& canvas) {
    // The result is an upright box around the four projected corners, so a rotated rectangle
    // reports more than it fills.
    std::array<Vector3, 4> corners = Corners(rect.GetRect(), rect.GetTransform().LocalToWorld());
    for (Vector3& corner : corners) {
        const std::optional<Vector2> point = canvas.WorldToScreenPoint(corner);
        if (!point) return {};
        corner = {*point, 0};
    }
    return BoundsOf(corners);
}

} // namespace

std::optional<Rect> ScreenArea(const GameObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect && rect->IsActiveAndEnabled() ? rect->GetCanvas() : nullptr;
    if (!canvas || CombinedGroups(*rect).alpha <= 0) return std::nullopt;

    Rect area = Intersection(Project(*rect, *canvas), MakeRect({0, 0}, Screen::Size()));
    // The walk starts at the rectangle itself, so its own mask counts too. It ends at a canvas
    // that stands alone, after that canvas's mask, because `PlaceGraphics` starts afresh there and
    // hands no clip down into it.
    for (const RectTransform* at = rect.Get(); at; at = at->ParentRect()) {
        if (at->parts.mask) area = Intersection(area, Project(*at, *canvas));
        if (at->parts.canvas && at->parts.canvas->StandsAlone()) break;
    }
    return IsEmpty(area) ? std::nullopt : std::optional(area);
}

bool IsPressable(const GameObject& object) {
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    const bool listens =
        object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerClickHandler>();
    if (!events || !listens || (control && !control->IsInteractable())) return false;

    const std::optional<Rect> area = ScreenArea(object);
    // The target must be this object: if something else takes the press at the centre, the answer
    // is no, even where the edges are free.
    return area && events->PressTargetAt(area->Center()).Get() == &object;
}

std::optional<std::string> ShownText(const GameObject& object) {
    const Ref<Text> label = object.GetComponent<Text>();
    // An enabled label without text gives an empty string, not `nullopt`.
    return label && label->IsActiveAndEnabled() ? std::optional(label->GetText()) : std::nullopt;
}

} // namespace Engine
