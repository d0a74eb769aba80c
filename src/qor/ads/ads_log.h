/*
 * Gives the advert code one log channel, tagged QorDebug::ADS.
 */
#pragma once

#include "qor/core/debug.h"

namespace Qor::ADS {

inline constexpr LogChannel AdsLog{QorDebug::ADS};

} // namespace Qor::ADS
