#pragma once

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor {

/// How a transition covers the screen: `Standard` fades it, the others sweep a circle over it.
NAMED_ENUM(FadeType, Standard, FillAmount, Animation);

} // namespace Qor
