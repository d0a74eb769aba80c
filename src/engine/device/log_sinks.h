#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace Engine {

/// log.txt in a folder, carried on from run to run. When it is full it becomes log.old.txt and a
/// new one begins, so the two never take more than twice `maxBytes`. A log that cannot be written
/// is silently lost: there is nowhere left to say so.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder, size_t maxBytes = 1 << 20);

    /// Writes the message under the wall clock's time; it is with the system when this returns.
    void Write(const LogMessage& message);

private:
    void BeginAnew();

    std::filesystem::path _path;
    size_t _maxBytes;
    size_t _size = 0;
    std::ofstream _stream;
};

void WriteToStandardError(const LogMessage& message);

} // namespace Engine
