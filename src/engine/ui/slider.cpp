/*
 * Turns a number or a pointer position into a value inside a range and shows it through the
 * anchors of the fill and the handle. Pointer input and range changes go through SetValue, which
 * compares the value before and after to decide on the event. SetValueWithoutNotify does the
 * rounding, clamping and drawing, and OnEnable uses it to refresh the graphics silently.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (_wholeNumbers) value = std::round(value);
    // The range is applied after rounding and has the last word. A NaN fails the comparison and
    // becomes the minimum.
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;

    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (_fillRect) _fillRect->SetAnchorMax({share, _fillRect->AnchorMax().y});
    if (_handleRect) {
        _handleRect->SetAnchors({share, _handleRect->AnchorMin().y},
                                {share, _handleRect->AnchorMax().y});
    }
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    const Ref<RectTransform> mover = _handleRect ? _handleRect : _fillRect;
    const RectTransform* track = mover ? mover->ParentRect() : &GetRectTransform();
    const std::optional<Vector2> point =
        track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!point || !IsInteractable()) return;

    const Rect rect = track->GetRect();
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.x, rect.Max().x, point->x)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

} // namespace Engine
