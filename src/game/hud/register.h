#pragma once

namespace Game::Scripts {

/// Adds the components of the heads-up display.
void RegisterHud();

} // namespace Game::Scripts
