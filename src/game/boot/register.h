#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure {

/// Adds the composition root and the loading cover.
void RegisterBoot();

} // namespace Game::Scripts::Infrastructure
