/*
 * Stores what the on-screen controls report, and at each tick releases the momentary presses made
 * since the last one.
 */
#include "game/input/mobile_input_source.h"

namespace Game::Scripts::Infrastructure::Service {

void MobileInputSource::SetButton(UIId id, bool pressed, bool momentary) {
    _buttons.Set(id, pressed);
    if (pressed && momentary) _toReset.push_back(id);
}

void MobileInputSource::Tick() {
    for (const UIId id : _toReset) _buttons.Set(id, false);
    _toReset.clear();
}

} // namespace Game::Scripts::Infrastructure::Service
