#pragma once

#include <cstdlib>
#include <optional>

#include "engine/core/strings.h"

namespace Testing {

/// A number from the environment, by which tools/endure asks for a test's long form.
inline std::optional<int> Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::optional(Engine::ParseNumber<int>(text).value()) : std::nullopt;
}

} // namespace Testing
