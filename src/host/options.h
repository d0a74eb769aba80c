#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"

namespace Host {

/// How a host sets up its device. What is left unset is taken from the machine by the desktop
/// host, and is a fixed value under the headless one.
struct Options {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> assetFolders; ///< The first that has an asset gives it.
    Engine::Platform platform = Engine::Platform::Android;
    std::optional<std::string> language; ///< Named in English.
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    std::optional<int64_t> now; ///< The wall clock at the start, in Unix seconds.
    std::string firstScene = "InitScene";
    bool logsToStandardError = true;
};

} // namespace Host
