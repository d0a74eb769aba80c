/*
 * Declares the function that registers the camera rig's components.
 */
#pragma once

#include "game/namespaces.h"

namespace Game::Scripts::Cameras {

void RegisterCameraRig();

} // namespace Game::Scripts::Cameras
