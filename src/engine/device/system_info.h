#pragma once

#include <string>

namespace Engine {

/// The machine, for diagnostics. A figure that the machine does not give is 0.
struct SystemInfo {
    std::string operatingSystem;
    int processorCount = 0;
    int processorFrequency = 0; ///< Megahertz.
    int systemMemorySize = 0;   ///< Megabytes.
    int graphicsMemorySize = 0; ///< Megabytes.

    static SystemInfo Read();
};

} // namespace Engine
