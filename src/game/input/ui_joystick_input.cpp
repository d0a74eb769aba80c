#include "game/input/ui_joystick_input.h"

namespace Game::Scripts::Infrastructure::Service {

void UiJoystickInput::Update() {
    if (joystick) _feeder->SetAxis(axisId, {joystick->Horizontal(), joystick->Vertical()});
}

void UiJoystickInput::OnDisable() {
    // A stick that is hidden under the thumb must not leave the character running.
    if (joystick && _feeder) _feeder->SetAxis(axisId, {0, 0});
}

} // namespace Game::Scripts::Infrastructure::Service
