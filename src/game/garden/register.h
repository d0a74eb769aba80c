#pragma once

#include "game/namespaces.h"

namespace Game::Scripts {

/// Adds the things that stand in the garden, and their labels.
void RegisterGarden();

} // namespace Game::Scripts
