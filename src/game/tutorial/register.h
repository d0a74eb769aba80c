#pragma once

#include "game/namespaces.h"

namespace Game::Scripts {

/// Adds the components that guide a new player.
void RegisterTutorial();

} // namespace Game::Scripts
