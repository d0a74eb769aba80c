#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Additional {

/// Adds the small behaviours that templates use.
void RegisterToolbox();

} // namespace Game::Scripts::Additional
