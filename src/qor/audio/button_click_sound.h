#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "qor/namespaces.h"

namespace Qor::Audio {

/// Answers every click on its object with the settings' click sound and a short vibration.
class ButtonClickSound : public Component, public IPointerClickHandler {
public:
    CLASS_FIELDS(ButtonClickSound, Component);

    /// It is heard even while the game is paused.
    static void Play();

    void OnPointerClick(const PointerEventData&) override { Play(); }
};

} // namespace Qor::Audio
