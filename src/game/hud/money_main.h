#pragma once

#include "game/windows/base_window.h"

namespace Game::Scripts::UI::Main {

/// A window for a money counter that is shown and hidden apart from the rest of the HUD.
class MoneyMain final : public BaseWindow {
public:
    CLASS_FIELDS(MoneyMain, BaseWindow);
};

} // namespace Game::Scripts::UI::Main
