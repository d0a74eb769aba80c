#pragma once

#include "game/windows/base_window.h"

namespace Game::Scripts::UI::Main {

/// The root window of the HUD.
class CharacterMain final : public BaseWindow {
public:
    CLASS_FIELDS(CharacterMain, BaseWindow);
};

} // namespace Game::Scripts::UI::Main
