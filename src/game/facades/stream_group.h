#pragma once

#include "engine/core/enums.h"

namespace Qor {

/// The game's names for its audio groups.
NAMED_ENUM(StreamGroup, FX, VOICE, MUSIC);

} // namespace Qor
