/*
 * Shows a value and a size by setting the handle's anchors within its parent, the track, and turns
 * pointer positions back into values. A press records where on the handle it took hold, and
 * dragging keeps that point under the finger.
 */
#include "engine/ui/scrollbar.h"

namespace Engine {
namespace {

constexpr float smallestHandle = 0.1f;

} // namespace

void Scrollbar::SetHandleRect(Ref<RectTransform> handle) {
    _handleRect = handle;
    Show(_value, _size);
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    Show(_value, _size);
}

void Scrollbar::Show(float value, float size) {
    _value = Clamp01(value);
    _size = std::max(Clamp01(size), smallestHandle);
    if (!_handleRect) return;

    Vector2 min{0}, max{1};
    // The handle can only start within what it leaves free: value 0.5 and size 0.4 span 0.3 to
    // 0.7.
    min[Axis()] = _value * (1 - _size);
    max[Axis()] = min[Axis()] + _size;
    if (min != _handleRect->AnchorMin() || max != _handleRect->AnchorMax())
        _handleRect->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    _grip = TrackShareAt(event.position).value_or(0) - _value * (1 - _size);
    if (_grip < 0 || _grip > _size) _grip = _size / 2; // Beside the handle: it jumps there.
    // A press on the handle itself yields the same value again; one beside it moves the handle at
    // once.
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const std::optional<float> share = TrackShareAt(event.position);
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (!share || _size >= 1 || !IsInteractable()) return;
    Show((*share - _grip) / (1 - _size), _size);
    onValueChanged(_value);
}

std::optional<float> Scrollbar::TrackShareAt(Vector2 screenPoint) const {
    const RectTransform* track = _handleRect ? _handleRect->ParentRect() : nullptr;
    const std::optional<Vector2> point = track ? track->ScreenToLocal(screenPoint) : std::nullopt;
    if (!point) return std::nullopt;
    const Rect rect = track->GetRect();
    return InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], (*point)[Axis()]);
}

} // namespace Engine
