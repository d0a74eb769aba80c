#pragma once

#include <filesystem>

#include "engine/device/file_descriptor.h"

namespace Engine {

/// The folder of the saved game and the log, held against every other copy of the game for as long
/// as this object lives. The system lets go of it when the process ends, however it ends.
class DataFolder {
public:
    /// Makes the folder if it is missing. Throws when it cannot be opened or is taken.
    explicit DataFolder(const std::filesystem::path& path);

    /// Absolute, and without a closing slash.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

} // namespace Engine
