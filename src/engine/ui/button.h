#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    CLASS_FIELDS(Button, Selectable);

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) onClick();
    }

    Event<> onClick;
};

} // namespace Engine
