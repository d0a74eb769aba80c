#pragma once

#include "engine/core/enums.h"

namespace Sdk {

NAMED_ENUM(AdType, Banner, Interstitial, Rewarded, AppOpen);

/// Where the banner stands; `Undefined` sets no position.
NAMED_ENUM(AdPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight,
           MiddleCenter, MiddleLeft, MiddleRight, Undefined);

} // namespace Sdk
