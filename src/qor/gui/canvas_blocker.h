#pragma once

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "qor/namespaces.h"

namespace Qor {

/// Tells whoever listens that a layer which blocks clicks has come, has gone or was clicked.
class CanvasBlocker : public Component, public IPointerClickHandler {
public:
    using Callback = Action<bool>;
    using ActionCallback = Action<>;

    CLASS_FIELDS(CanvasBlocker, Component);

    static Event<bool>& OnCanvasLocked() { return Static<Events>().locked; }
    static Event<>& OnClick() { return Static<Events>().click; }

    void OnPointerClick(const PointerEventData&) override { OnClick()(); }

private:
    struct Events {
        Event<bool> locked;
        Event<> click;
    };

    void OnEnable() override { OnCanvasLocked()(true); }
    void OnDisable() override { OnCanvasLocked()(false); }
};

namespace Linker {
using Qor::CanvasBlocker;
}

} // namespace Qor
