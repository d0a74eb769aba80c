/*
 * Turns the position of one finger into a deflection and moves the handle to match.
 * `OnPointerDown` claims the finger, the other handlers ignore any other one, and `Release` frees
 * it and puts everything back.
 */
#include "engine/ui/joystick.h"

namespace Engine {

void Joystick::OnPointerDown(const PointerEventData& event) {
    if (_pointerId) return;
    _pointerId = event.pointerId;
    if (_floating) {
        RectTransform& base = Base();
        // The offset is in the base's own units; its scale turns it into those of the anchored
        // position. The shift is kept for `Release` to undo.
        _baseShift = OffsetFromBase(event.position).value_or(Vector2(0)) *
                     Vector2(base.GetTransform().LocalScale());
        base.SetAnchoredPosition(base.AnchoredPosition() + _baseShift);
    }
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEventData& event) {
    if (_pointerId == event.pointerId) Release();
}

void Joystick::OnDrag(const PointerEventData& event) {
    const std::optional<Vector2> offset = OffsetFromBase(event.position);
    if (_pointerId != event.pointerId || !offset) return;

    // At least 1, so that an empty base does not divide by zero.
    const Vector2 radius = glm::max(Base().Size() / 2.0f, 1.0f);
    const Vector2 deflection = ClampMagnitude(*offset / radius, 1);
    // The dead zone silences the direction but not the handle. With a radius of 100 and the
    // default settings, a finger 8 units off gives 0 while the handle moves by 5.6.
    _direction = glm::length(deflection) > _deadZone ? deflection : Vector2(0);
    if (_handle) _handle->SetAnchoredPosition(deflection * radius * _handleRange);
}

RectTransform& Joystick::Base() const {
    RectTransform* base = _handle ? _handle->ParentRect() : nullptr;
    return base ? *base : GetRectTransform();
}

std::optional<Vector2> Joystick::OffsetFromBase(Vector2 screenPoint) const {
    const std::optional<Vector2> point = Base().ScreenToLocal(screenPoint);
    return point ? std::optional(*point - Base().GetRect().Center()) : std::nullopt;
}

void Joystick::Release() {
    // A second call does nothing, so a release followed by `OnDisable` moves the base back just
    // once.
    if (!std::exchange(_pointerId, std::nullopt)) return;
    _direction = {0, 0};
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    Base().SetAnchoredPosition(Base().AnchoredPosition() - std::exchange(_baseShift, Vector2(0)));
}

} // namespace Engine
