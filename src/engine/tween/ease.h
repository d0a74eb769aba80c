#pragma once

#include "engine/core/enums.h"

namespace Engine {

/// How a tween speeds up and slows down. The "Back" ones overshoot.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack,
           InOutBack);

/// Maps the fraction of the time to the fraction of the way; 0 and 1 map to themselves exactly.
float Evaluate(Ease ease, float t);

} // namespace Engine
