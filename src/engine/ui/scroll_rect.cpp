/*
 * Scrolls by changing the anchored position of the content, within limits that `TravelAlong` works
 * out afresh from the current rectangles. Drags, the wheel and scroll bars move it directly, while
 * `LateUpdate` measures the finger's speed, lets the content coast or spring back, and then
 * updates the bars. The private helpers that use the viewport rely on their callers to have
 * checked that there is one.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float speedLeftAfterASecond = 0.1f;
constexpr float restingSpeed = 4; // Units per second.
constexpr float springSeconds = 0.08f;
constexpr float velocityResponse =
    20; // Per second: how soon the measured speed follows the finger.
constexpr float unitsPerNotch = 80;

/// How far the content follows a finger that has pulled it `pull` beyond its end.
float RubberBand(float pull, float view) {
    constexpr float give = 0.55f;
    return pull * give / (1 + std::abs(pull) * give / std::max(view, 1.0f));
}

} // namespace

void ScrollRect::SetScrolls(RectAxis axis, bool scrolls) {
    (axis == Horizontal ? _horizontal : _vertical) = scrolls;
}

void ScrollRect::SetScrollbar(RectAxis axis, Ref<Scrollbar> scrollbar) {
    Bar(axis) = scrollbar;
    if (!scrollbar) return;
    // `ShowBar` uses `Show`, which does not raise this event, so the bar and the content do not
    // drive each other in a loop.
    scrollbar->onValueChanged +=
        {this, [this, axis](float value) { SetNormalizedPosition(axis, value); }};
}

float ScrollRect::NormalizedPosition(RectAxis axis) const {
    if (!Viewport()) return 0;
    const Travel travel = TravelAlong(axis);
    // The limits are swapped because content at its greatest position shows its left or bottom
    // end, which counts as 0.
    return InverseLerp(travel.max, travel.min, _content->AnchoredPosition()[axis]);
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float position) {
    if (!Viewport()) return;
    // Pending layout could still change the length of the content, and with it the limits.
    Layout::Flush();
    const Travel travel = TravelAlong(axis);
    _velocity[axis] = 0;
    MoveTo(axis, Lerp(travel.max, travel.min, position));
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const auto grip = Viewport() ? Viewport()->ScreenToLocal(event.position) : std::nullopt;
    // A second finger cannot take over a drag that is under way.
    if (_drag || !grip) return;
    _drag = {event.pointerId, *grip, _content->AnchoredPosition(), _content->AnchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const auto point = Viewport() ? Viewport()->ScreenToLocal(event.position) : std::nullopt;
    if (!point || !_drag || _drag->pointerId != event.pointerId) return;

    for (RectAxis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis)) continue;
        const Travel travel = TravelAlong(axis);
        // Reckoned from where the drag began, not from the current position, so that the rubber
        // band is not applied to its own result.
        const float wanted = (_drag->start + *point - _drag->grip)[axis];
        const float allowed = travel.Clamp(wanted);
        MoveTo(axis, allowed + RubberBand(wanted - allowed, travel.view));
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollRect::OnScroll(Vector2 notches) {
    if (!Viewport()) return;
    const RectAxis axis = _vertical ? Vertical : Horizontal;
    // Rolling away from the player moves the content down by 80 a notch, towards its top. If only
    // the horizontal axis scrolls, the same roll moves it right.
    const float distance = (_vertical ? -notches.y : notches.y - notches.x) * unitsPerNotch;
    _velocity[axis] = 0;
    if (Scrolls(axis))
        MoveTo(axis, TravelAlong(axis).Clamp(_content->AnchoredPosition()[axis] + distance));
}

void ScrollRect::Awake() {
    // Subscribes to bars that are already held in the fields.
    for (RectAxis axis : {Horizontal, Vertical}) SetScrollbar(axis, Bar(axis));
}

void ScrollRect::OnDisable() {
    _drag.reset();
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    const float seconds = std::min(Time::UnscaledDeltaTime(), Time::maximumDeltaTime);
    // A zero step would also divide by zero below.
    if (!Viewport() || seconds <= 0) return;
    Layout::Flush(); // The content may have been refilled in this frame.

    if (_drag) {
        const Vector2 position = _content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(_drag->sampled, position);
        // Blending smooths out jitter, and a finger that rests before it lets go brings the speed
        // down, so the content is not flung.
        _velocity = Lerp(_velocity, moved / seconds, seconds * velocityResponse);
    }
    for (RectAxis axis : {Horizontal, Vertical}) {
        if (!_drag && Scrolls(axis)) Coast(axis, seconds);
        ShowBar(axis);
    }
}

Ref<Scrollbar>& ScrollRect::Bar(RectAxis axis) {
    return axis == Horizontal ? _horizontalScrollbar : _verticalScrollbar;
}

// For a view of 400 and content of 1000, both with central pivots and anchors, `max` is 300 and
// `min` is -300. The current position cancels out of `max`, as `start` moves along with it.
ScrollRect::Travel ScrollRect::TravelAlong(RectAxis axis) const {
    const Rect view = Viewport()->GetRect();
    const Transform& transform = _content->GetTransform();
    // Content shorter than the viewport lies in it as its pivot says, and has nowhere to go.
    const float length =
        std::max(_content->Size()[axis] * transform.LocalScale()[axis], view.Size()[axis]);
    const float start = transform.LocalPosition()[axis] - length * _content->Pivot()[axis];
    const float max = _content->AnchoredPosition()[axis] + view.Min()[axis] - start;
    return {max - (length - view.Size()[axis]), max, view.Size()[axis]};
}

void ScrollRect::MoveTo(RectAxis axis, float position) {
    Vector2 moved = _content->AnchoredPosition();
    moved[axis] = position;
    _content->SetAnchoredPosition(moved);
}

void ScrollRect::Coast(RectAxis axis, float seconds) {
    constexpr float closeEnough = 0.05f;
    const float position = _content->AnchoredPosition()[axis];
    const float allowed = TravelAlong(axis).Clamp(position);
    float& velocity = _velocity[axis];
    if (std::abs(position - allowed) > closeEnough) {
        // `velocity` goes in and comes out, so a fling that runs past the end flows into the
        // spring.
        MoveTo(axis, SmoothDamp(position, allowed, velocity, springSeconds, seconds));
    } else if (std::abs(velocity) > restingSpeed) {
        // The power makes the decay independent of the frame rate: 1000 falls to 100 in a second,
        // however many frames that takes.
        velocity *= std::pow(speedLeftAfterASecond, seconds);
        MoveTo(axis, position + velocity * seconds);
    }
}

void ScrollRect::ShowBar(RectAxis axis) {
    Scrollbar* bar = Bar(axis).Get();
    if (!bar) return;
    const Travel travel = TravelAlong(axis);
    const float hidden = travel.max - travel.min;
    // With 400 in view and 600 hidden the handle takes 0.4 of the track.
    bar->Show(NormalizedPosition(axis), travel.view / std::max(travel.view + hidden, 1.0f));
    if (_autoHideScrollbars) bar->GetGameObject().SetActive(hidden > 0.5f);
}

} // namespace Engine
