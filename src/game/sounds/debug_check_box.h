#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/namespaces.h"

namespace Game::Scripts::Sounds {

/// A check box that switches the logging of every sound played.
class DebugCheckBox : public Component, public IPointerClickHandler {
public:
    Ref<GameObject> checkMark;
    CLASS_FIELDS(DebugCheckBox, Component, checkMark, _checked);

    void OnPointerClick(const PointerEventData&) override { SetChecked(!_checked); }

private:
    void Start() override { SetChecked(_checked); }
    void SetChecked(bool checked);

    bool _checked = false;
};

} // namespace Game::Scripts::Sounds
