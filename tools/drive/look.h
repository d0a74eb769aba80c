#pragma once

#include "engine/core/json.h"

namespace Drive {

/// The state of the running game, as the members of the answer to `look`.
Engine::Json::Members Look();

} // namespace Drive
