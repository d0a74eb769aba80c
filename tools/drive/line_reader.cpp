/*
 * Next hands out lines from _pending and calls ReadMore only when no complete one is there, so
 * lines that arrive together are still returned one at a time. A last line without a newline is
 * returned once the input has ended.
 */
#include "drive/line_reader.h"

#include <utility>

#include <poll.h>
#include <unistd.h>

#include "host/quit_signal.h"

namespace Drive {

std::optional<std::string> LineReader::Next() {
    while (!Host::WasQuitSignalled()) {
        if (const size_t end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        if (_hasEnded && _pending.empty()) break;
        if (_hasEnded) return std::exchange(_pending, {});
        ReadMore();
    }
    return std::nullopt;
}

void LineReader::ReadMore() {
    // Bounds each wait, so that the loop in Next gets to test for a quit signal about ten times a
    // second even when no input comes.
    constexpr int PatienceMilliseconds = 100;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, PatienceMilliseconds) <= 0) return;

    char chunk[4096];
    const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
    // A read error counts as the end of the input, just as a count of 0 does.
    _hasEnded = count <= 0;
    if (!_hasEnded) _pending.append(chunk, static_cast<size_t>(count));
}

} // namespace Drive
