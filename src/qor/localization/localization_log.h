/*
 * Gives the localization code one shared channel to log through.
 */
#pragma once

#include "qor/core/debug.h"

namespace Qor {

inline constexpr LogChannel LocalizationLog{QorDebug::Localization};

} // namespace Qor
