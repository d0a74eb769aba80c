/*
 * Registers the on-screen button and joystick, the two components that report to an
 * `IMobileInputFeeder`.
 */
#include "game/input/register.h"

#include "engine/scene/register_component.h"
#include "game/input/ui_button_input.h"
#include "game/input/ui_joystick_input.h"

namespace Game::Scripts::Infrastructure::Service {

void RegisterInputControls() {
    RegisterComponents<UiButtonInput, UiJoystickInput>();
}

} // namespace Game::Scripts::Infrastructure::Service
