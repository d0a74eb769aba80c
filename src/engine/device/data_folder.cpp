#include "engine/device/data_folder.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace Engine {

DataFolder::DataFolder(const std::filesystem::path& path) {
    const std::string failure = fmt::format("Cannot use the data folder {}", path.string());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) _path = std::filesystem::canonical(path, error);
    if (error) throw std::system_error(error, failure);

    // The lock is on the folder itself: there is no lock file to go stale, or to fail a full disk.
    _lock = FileDescriptor(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!_lock) throw std::system_error(errno, std::generic_category(), failure);

    // A file system that knows no locks fails in another way, and should not stop the game.
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(failure + ": another copy of the game is already running on it");
    }
}

} // namespace Engine
