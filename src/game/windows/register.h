#pragma once

namespace Game::Scripts {

/// Adds the components of the game's windows.
void RegisterWindows();

} // namespace Game::Scripts
