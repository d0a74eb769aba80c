/*
 * Writes log messages to a size-limited file and to standard error, under the same labels. LogFile
 * keeps its own byte count, taken from the existing file at the start and raised with each line. A
 * line that would pass the limit first moves the log to a new file.
 */
#include "engine/device/log_sinks.h"

#include <cstdio>

#include <fmt/chrono.h>

#include "engine/core/clock.h"

namespace Engine {
namespace {

const char* Label(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: break;
    }
    return "exception";
}

} // namespace

LogFile::LogFile(const std::filesystem::path& folder, size_t maxBytes)
    : _path(folder / "log.txt"), _maxBytes(maxBytes), _stream(_path, std::ios::app) {
    std::error_code error;
    if (const size_t size = std::filesystem::file_size(_path, error); !error) _size = size;
}

void LogFile::Write(const LogMessage& message) {
    std::string line = fmt::format("{:%F %T} [{}] {}", fmt::gmtime(Clock::UnixSeconds()),
                                   Label(message.type), message.text);
    // Leaves room for the newline: with a limit of 100, a line of 150 bytes is cut to 99 and fills
    // a new file exactly.
    if (line.size() >= _maxBytes) line.resize(_maxBytes - 1);
    line += '\n';

    if (_size + line.size() > _maxBytes) BeginAnew();
    _size += line.size();
    _stream.clear(); // A disk that was full may have room again.
    _stream << line << std::flush;
}

void LogFile::BeginAnew() {
    _stream.close();
    std::error_code ignored;
    // If the rename fails, the open below still empties the file, so the limit is kept at the cost
    // of the old lines.
    std::filesystem::rename(_path, _path.parent_path() / "log.old.txt", ignored);
    _stream.open(_path, std::ios::trunc);
    _size = 0;
}

void WriteToStandardError(const LogMessage& message) {
    std::fprintf(stderr, "[%s] %s\n", Label(message.type), message.text.c_str());
}

} // namespace Engine
