/*
 * Gives the purchase code one shared log channel, tied to `QorDebug::IAB`.
 */
#pragma once

#include "qor/core/debug.h"

namespace Qor::IAP {

inline constexpr LogChannel PurchaseLog{QorDebug::IAB};

} // namespace Qor::IAP
