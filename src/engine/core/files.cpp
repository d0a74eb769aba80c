/*
 * Moves whole files between disk and memory, turning failures of the file system or the stream
 * into one exception that names the file.
 */
#include "engine/core/files.h"

#include <fstream>

namespace Engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::string contents(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(contents.data(), std::ssize(contents))) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return contents;
}

void WriteFile(const fs::path& file, std::string_view contents) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    // The temporary file sits in the target's own folder, so the rename stays on one file system.
    const fs::path temporary = file.string() + ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(contents.data(), std::ssize(contents));
    // Closing flushes the last bytes, so a failed flush shows in the stream's state before the old
    // file is replaced.
    stream.close();
    if (stream) fs::rename(temporary, file, error);
    if (!stream || error) {
        fs::remove(temporary, error);
        throw std::runtime_error("Cannot write " + file.string());
    }
}

bool IsFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

} // namespace Engine
