#pragma once

// A component hears of pointers by also inheriting these interfaces. An event goes to the nearest
// object, at or above the graphic that was hit, that has a handler for it, and there to each one.

#include "engine/core/math.h"

namespace Engine {

/// One finger, or the mouse. Points are screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Told when a press of its object ends, wherever and however that happens.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Takes over a pointer that moves on after going down. A child that it pressed gets no click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A pointer went down that may become a drag.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
    /// Whether the first pixels of movement are put down to an unsteady finger.
    virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// Notches of the wheel; y is positive away from the player.
    virtual void OnScroll(Vector2 notches) = 0;
};

} // namespace Engine
