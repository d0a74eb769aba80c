#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// Picks a number from left to right. The fill and the handle span and cross their parents.
class Slider : public Selectable, public IDragHandler {
public:
    CLASS_FIELDS(Slider, Selectable, _fillRect, _handleRect, _minValue, _maxValue, _wholeNumbers,
                 _value);

    Slider() : Selectable(1) {}

    float Value() const { return _value; }
    /// Keeps it within the range, and raises `onValueChanged` if that changes it.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

    Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    float _minValue = 0, _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<RectTransform> _fillRect, _handleRect;
};

} // namespace Engine
