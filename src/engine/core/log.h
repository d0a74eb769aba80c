#pragma once

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    LogType type;
    std::string text;

    bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
};

/// The log of the run. Any thread may write to it. A lone text is written as it stands; with
/// arguments it is a format. Outside a run, messages go to standard error.
namespace Log {

void Write(LogType type, std::string text);

inline void Info(std::string text) {
    Write(LogType::Info, std::move(text));
}
inline void Warning(std::string text) {
    Write(LogType::Warning, std::move(text));
}
inline void Error(std::string text) {
    Write(LogType::Error, std::move(text));
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
          const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
           const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Writes the exception's class name, ": " and its message.
void Exception(const std::exception& exception);

/// The message stream, raised on the main thread: at once for its own messages, and at the start
/// of the next frame for those of other threads.
Event<const LogMessage&>& OnMessage();

/// The number of errors and exceptions logged in this run.
int ErrorCount();

/// Raises the messages that other threads have written. The frame loop calls it.
void Flush();

} // namespace Log
} // namespace Engine
