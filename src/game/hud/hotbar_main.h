#pragma once

#include "game/windows/base_window.h"

namespace Game::Scripts::UI::Main {

/// The hotbar strip.
class HotbarMain final : public BaseWindow {
public:
    CLASS_FIELDS(HotbarMain, BaseWindow);
};

} // namespace Game::Scripts::UI::Main
