#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"

namespace Fuzz {

/// Changes a few values of a JSON text and leaves it well formed, so that it gets past the parser
/// to the code that believes it. JSON inside a string is changed likewise. None for other texts.
std::optional<std::string> MutateJson(std::string_view text, Engine::RandomStream& random);

} // namespace Fuzz
