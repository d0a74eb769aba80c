/*
 * Makes a folder with a unique name in the system's temporary directory, and removes it with the
 * object.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pet-garden-test-XXXXXX";
    // mkdtemp fills in the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = std::filesystem::canonical(name);
}

TemporaryFolder::~TemporaryFolder() {
    // Destructors must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
