#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Attributes {

/// Marks an operation that an editor would offer as a button. It has no effect on the game.
struct ButtonAttribute {};

} // namespace Game::Scripts::Attributes
