/*
 * Reports clicks of the `Button` beside it to the input feeder, either as a momentary press or as
 * a switch between held and released.
 */
#include "game/input/ui_button_input.h"

#include "game/sounds/sound_names.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Infrastructure::Service {

void UiButtonInput::Awake() {
    _button = GetComponent<Button>();
}

void UiButtonInput::OnEnable() {
    _button->onClick += {this, &UiButtonInput::OnClick};
}

void UiButtonInput::OnDisable() {
    if (_button) _button->onClick -= {this, &UiButtonInput::OnClick};
}

void UiButtonInput::OnClick() {
    if (useSound) SoundsController::PlaySound(FXSoundNames::ButtonClick);
    if (toggleMode) {
        _state = !_state;
        _feeder->SetButton(buttonId, _state, false);
    } else {
        // No release is sent from here; the momentary flag makes the source let go at its tick.
        _feeder->SetButton(buttonId, true, true);
    }
}

} // namespace Game::Scripts::Infrastructure::Service
