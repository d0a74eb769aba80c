#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Toggle;

/// Lets only one of its toggles be on.
class ToggleGroup final : public Component {
public:
    CLASS_FIELDS(ToggleGroup, Component, _allowSwitchOff);

private:
    friend class Toggle;

    bool _allowSwitchOff = false; ///< Whether a click may switch off the one that is on.
    Ref<Toggle> _current;
};

/// A control that each click switches on or off. Its `graphic` is shown only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    CLASS_FIELDS(Toggle, Selectable, _isOn, _graphic, _group);

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` if that changes it.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEventData& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Refresh();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace Engine
