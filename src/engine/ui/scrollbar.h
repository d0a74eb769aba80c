#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A handle that slides within its parent; the value runs from 0 to 1 in the given direction.
class Scrollbar : public Selectable, public IDragHandler {
public:
    NESTED_ENUM(Direction, LeftToRight, BottomToTop);
    CLASS_FIELDS(Scrollbar, Selectable, _handleRect, _direction);

    Scrollbar() : Selectable(1) {}

    void SetHandleRect(Ref<RectTransform> handle);
    void SetDirection(Direction direction);
    float Value() const { return _value; }
    /// Moves the handle and gives it a share of the track, without raising `onValueChanged`.
    void Show(float value, float size);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

    Event<float> onValueChanged;

private:
    RectAxis Axis() const { return _direction == Direction::LeftToRight ? Horizontal : Vertical; }
    std::optional<float> TrackShareAt(Vector2 screenPoint) const;

    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::BottomToTop;

    float _value = 0;
    float _size = 1;
    float _grip = 0; ///< From the start of the handle to the finger, as a share of the track.
};

} // namespace Engine
