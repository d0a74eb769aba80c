#pragma once

#include <optional>
#include <string>

namespace Drive {

/// Reads standard input by lines. Unlike a stream, it gives up waiting when a signal asks to quit.
class LineReader {
public:
    /// None at the end of the input, or after such a signal.
    std::optional<std::string> Next();

private:
    void ReadMore();

    std::string _pending;
    bool _hasEnded = false;
};

} // namespace Drive
