#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// Raises `onClick` for a tap on it, or on an object below it that nothing else answers, while it
/// is interactable. What counts as a tap is the `EventSystem`'s rule.
class Button : public Selectable, public IPointerClickHandler {
public:
    CLASS_FIELDS(Button, Selectable);

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) onClick();
    }

    Event<> onClick;
};

} // namespace Engine
