/*
 * Declares the one call that registers the character's component types.
 */
#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Characters {

void RegisterCharacter();

} // namespace Game::Scripts::Characters
