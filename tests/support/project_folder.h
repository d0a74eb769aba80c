#pragma once

#include <filesystem>

namespace Testing {

/// The root of the source tree.
std::filesystem::path ProjectFolder();

} // namespace Testing
