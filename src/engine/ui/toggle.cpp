/*
 * Switches a toggle and keeps its group to one that is on. Setters and enabling end in `Refresh`,
 * which shows or hides the graphic and claims the group's `_current`.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    Refresh();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = group;
    Refresh();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    const bool mustStayOn = _isOn && _group && !_group->_allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void Toggle::Refresh() {
    if (_graphic) _graphic->SetEnabled(_isOn);
    if (!_isOn || !_group) return;
    Toggle* previous = std::exchange(_group->_current, this).Get();
    // Its own `Refresh` returns early, being off, so `_current` stays with this toggle. Its event
    // is raised before this one's.
    if (previous && previous != this && previous->_group == _group) previous->SetIsOn(false);
}

} // namespace Engine
