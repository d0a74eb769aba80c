/*
 * Declares the one call that registers the on-screen input controls.
 */
#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Service {

void RegisterInputControls();

} // namespace Game::Scripts::Infrastructure::Service
