/*
 * Gives the audio code one shared log channel, bound to `QorDebug::Audio`.
 */
#pragma once

#include "qor/core/debug.h"

namespace Qor::Audio {

inline constexpr LogChannel AudioLog{QorDebug::Audio};

} // namespace Qor::Audio
