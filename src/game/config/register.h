#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure {

/// Adds the configuration classes that the remote registry may list.
void RegisterConfig();

} // namespace Game::Scripts::Infrastructure
