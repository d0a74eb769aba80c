/*
 * Gives the scene code one shared log channel, `QorDebug::SceneLoader`.
 */
#pragma once

#include "qor/core/debug.h"

namespace Qor {

inline constexpr LogChannel SceneLog{QorDebug::SceneLoader};

} // namespace Qor
