/*
 * Finds the graphics under a pointer and turns its movements into down, drag, up, click and scroll
 * calls on handlers. `Process` first moves or ends the stored presses, then begins new ones and
 * sends the wheel last. `Begin` fixes the press target, the drag target and the canvas, and the
 * events of later frames go to those, whatever lies under the pointer by then. Handlers run in the
 * midst of this and may disable the component, so the order in which the press list changes
 * matters.
 */
#include "engine/ui/event_system.h"

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {
namespace {

// In fractions of the screen's shorter side.
constexpr float dragThreshold = 0.014f;
// With a shorter side of 1080 pixels, a drag starts at about 15 pixels and a press has strayed
// beyond 54.
constexpr float strayThreshold = 0.05f;

struct EnabledEventSystems {
    std::vector<Ref<EventSystem>> all;
};

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<GameObject>& object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest object at or above `object` that has any of the handlers.
template <class... Handlers>
Ref<GameObject> FindTarget(const Ref<GameObject>& object) {
    // A label inside a button has no press handler of its own, so the search climbs to the button.
    // It ends with null above the root.
    if (!object || (!HandlersOn<Handlers>(object).empty() || ...)) return object;
    const Transform* parent = object->GetTransform().Parent();
    return parent ? FindTarget<Handlers...>(parent->GetGameObject()) : nullptr;
}

Ref<GameObject> FindPressTarget(const Ref<GameObject>& object) {
    return FindTarget<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<GameObject>& object, void (Handler::*method)(Parameter), Argument argument) {
    // The handlers are gathered before the first is called, so one added meanwhile misses this
    // event. A null object has none, which lets callers pass an empty target.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        if (handler) Guard([&] { (*handler.*method)(argument); });
    }
}

bool LetsPointersThrough(const Ref<GameObject>& object) {
    const bool isOverUi = object->Layer() != 0 && object->Layer() == Layers::Index("OverUI");
    return isOverUi && !FindPressTarget(object) && !FindTarget<IDragHandler>(object);
}

bool IsOnScreen(const Ref<Canvas>& canvas) {
    return canvas && canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
}

/// Adds the hits of one canvas from the bottom up.
void Raycast(Canvas& canvas, Vector2 point, std::vector<RaycastResult>& hits) {
    const GroupEffect groups = CombinedGroups(canvas.GetRectTransform());
    const std::optional<Ray> ray = canvas.ScreenPointToRay(point);
    if (groups.alpha <= 0 || !groups.blocksRaycasts || !ray) return;

    std::vector<PlacedGraphic> graphics;
    PlaceGraphics(canvas, PlaceFor::Pointing, graphics);
    // A hit point is in the graphic's own space, where its rectangle is tested; the clip is in
    // canvas space, so the point is converted for that second test.
    const Matrix4 toWorld = canvas.GetTransform().LocalToWorld();
    std::optional<float> distance; // One for the whole canvas, which is drawn as one.
    if (IsOnScreen(canvas)) distance = 0;
    for (const PlacedGraphic& placed : graphics) {
        const std::optional<PlaneHit> hit = HitPlane(*ray, toWorld * placed.toCanvas);
        if (!hit || !placed.graphic->GetRectTransform().GetRect().Contains(hit->point)) continue;
        if (placed.clip && !placed.clip->Contains(placed.toCanvas * Vector4(hit->point, 0, 1)))
            continue;
        // The lowest graphic that is hit sets the distance for those above it. Distances of their
        // own could reorder the graphics of a canvas seen at an angle.
        if (!distance) distance = hit->distance;
        hits.push_back({placed.graphic->GetGameObject(), canvas, *distance});
    }
}

} // namespace

Ref<EventSystem> EventSystem::Current() {
    const std::vector<Ref<EventSystem>>& all = Static<EnabledEventSystems>().all;
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->StandsAlone()) Raycast(*canvas, point, hits);
    }
    // Sorts from bottom to top, then reverses. Hits with equal keys keep the order in which they
    // were added, bottom up, so the reversal puts the upper graphic first; an unstable sort would
    // lose that.
    std::ranges::stable_sort(hits, {}, [](const RaycastResult& hit) {
        return std::tuple(IsOnScreen(hit.canvas), hit.canvas->SortingOrder(), -hit.distance);
    });
    std::ranges::reverse(hits);
    return hits;
}

Ref<GameObject> EventSystem::PressTargetAt(Vector2 point) const {
    return FindPressTarget(TopHit(point).gameObject);
}

void EventSystem::Process() {
    const std::span<const Touch> pointers = Input::Pointers();
    // Handlers may switch this component off, which ends the presses; so they work on copies.
    for (size_t i = 0; i < _presses.size();) {
        Press press = _presses[i];
        const auto pointer = std::ranges::find(pointers, press.event.pointerId, &Touch::id);
        // A pointer that goes down again under the same id is a new touch, so the old press ends
        // without a click.
        const bool isLost = pointer == pointers.end() || pointer->wentDown;
        if (!isLost) Move(press, pointer->position);
        // `OnDisable` empties the list and ends the presses itself; writing this copy back would
        // then revive a finished press.
        if (i >= _presses.size()) return;

        if (!isLost && !pointer->wentUp) {
            _presses[i++] = press;
        } else {
            // Removed before `End` calls any handler, so that a handler that disables this
            // component does not have the same press ended twice. The index stays, as the next
            // press has moved into its place.
            _presses.erase(_presses.begin() + i);
            End(press, !isLost && IsClick(press));
        }
    }
    for (const Touch& pointer : pointers) {
        // Checked for each pointer, since the handlers of the one before may have disabled this
        // component.
        if (pointer.wentDown && IsActiveAndEnabled()) Begin(pointer.id, pointer.position);
    }
    if (Input::Wheel() != Vector2(0)) {
        Send(FindTarget<IScrollHandler>(TopHit(Input::PointerPosition()).gameObject),
             &IScrollHandler::OnScroll, Input::Wheel());
    }
}

void EventSystem::OnEnable() {
    Static<EnabledEventSystems>().all.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Static<EnabledEventSystems>().all, Ref<EventSystem>(this));
    // The list is emptied before the handlers run, which is how `Process` notices. They get their
    // up and end-drag events but no click.
    for (const Press& press : std::exchange(_presses, {})) End(press, false);
}

RaycastResult EventSystem::TopHit(Vector2 point) const {
    for (const RaycastResult& hit : RaycastAll(point)) {
        if (!LetsPointersThrough(hit.gameObject)) return hit;
    }
    return {};
}

void EventSystem::Begin(int pointerId, Vector2 position) {
    const RaycastResult hit = TopHit(position);
    const Press press{.event = {pointerId, position, position},
                      .pressed = FindPressTarget(hit.gameObject),
                      .dragged = FindTarget<IDragHandler>(hit.gameObject),
                      .canvas = hit.canvas};
    // A press on anything that is not a selectable control, even on empty space, clears the
    // selection. This happens before the down event, so its handlers already see the new one.
    _selected = HandlersOn<Selectable>(press.pressed).empty() ? nullptr : press.pressed;
    if (!press.pressed && !press.dragged) return;

    // Stored before the events go out, so that `OnDisable` can end it if a handler switches this
    // component off.
    _presses.push_back(press);
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
    Send(press.dragged, &IDragHandler::OnPotentialDrag, press.event);
}

void EventSystem::Move(Press& press, Vector2 position) {
    if (std::exchange(press.event.position, position) == position) return;
    const float travel = glm::distance(position, press.event.pressPosition) /
                         float(std::max(std::min(Screen::Width(), Screen::Height()), 1));
    // Stays set once the limit is passed, even if the finger comes back to where it started.
    press.hasStrayed |= travel > strayThreshold;

    if (!press.isDragging) {
        const auto handlers = HandlersOn<IDragHandler>(press.dragged);
        if (handlers.empty() || (handlers[0]->UsesDragThreshold() && travel < dragThreshold))
            return;
        press.isDragging = true;
        // When a drag starting on a button belongs to a list around it, the button gets its up
        // event now and is forgotten, so it gets neither a click nor a second up event. An object
        // that is both keeps its press until `End`.
        if (press.pressed != press.dragged)
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp,
                 press.event);
        Send(press.dragged, &IDragHandler::OnBeginDrag, press.event);
    }
    Send(press.dragged, &IDragHandler::OnDrag, press.event);
}

bool EventSystem::IsClick(const Press& press) const {
    if (!press.pressed || press.isDragging) return false;
    const RaycastResult hit = TopHit(press.event.position);
    // On the screen the finger may wander, as long as no drag began and it is released over the
    // same target.
    if (IsOnScreen(press.canvas)) return FindPressTarget(hit.gameObject) == press.pressed;
    // A button in the world may move from under a still finger, and a finger that travels is
    // turning the camera.
    return !press.hasStrayed && !IsOnScreen(hit.canvas);
}

void EventSystem::End(const Press& press, bool clicks) {
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    if (clicks) Send(press.pressed, &IPointerClickHandler::OnPointerClick, press.event);
    if (press.isDragging) Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
}

} // namespace Engine
