#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// An on-screen stick, worked by the first finger that lands on it. The handle moves within its
/// parent, the base, and reaches full deflection at the base's edge.
class Joystick : public UiComponent,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
public:
    CLASS_FIELDS(Joystick, UiComponent, _handle, _handleRange, _deadZone, _floating);

    /// The deflection; no longer than 1.
    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnDisable() override { Release(); }

private:
    RectTransform& Base() const;
    std::optional<Vector2> OffsetFromBase(Vector2 screenPoint) const;
    void Release();

    Ref<RectTransform> _handle;
    float _handleRange = 0.7f; ///< How far the handle is seen to move, in radii of the base.
    float _deadZone = 0.1f;
    bool _floating = false; ///< The base, a child, comes to the finger and goes back afterwards.

    std::optional<int> _pointerId;
    Vector2 _direction{0};
    Vector2 _baseShift{0};
};

} // namespace Engine
