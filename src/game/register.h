#pragma once

namespace Game {

/// Adds the game's components, asset classes and start-ups to the running runtime.
void RegisterGame();

} // namespace Game
