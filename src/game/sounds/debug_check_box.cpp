/*
 * Stores the new state, then passes it to the check mark and the sound controller.
 */
#include "game/sounds/debug_check_box.h"

#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Sounds {

void DebugCheckBox::SetChecked(bool checked) {
    _checked = checked;
    checkMark->SetActive(checked);
    SoundsController::SetDebugEnabled(checked);
}

} // namespace Game::Scripts::Sounds
