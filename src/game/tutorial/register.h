#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Tutorial {

/// Adds the components that guide a new player.
void RegisterTutorial();

} // namespace Game::Scripts::Tutorial
