#pragma once

#include <exception>

namespace Engine {

/// Ends a wait that was cancelled, or that waited for something whose owner is gone. It is the
/// normal way for a task to stop early, so it is never logged.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Logs an error that nobody handled, unless it is only a cancellation.
void ReportUnhandled(const std::exception_ptr& error) noexcept;

/// Runs `call` so that an error stops that call alone. False when it threw.
template <class F>
bool Guard(F&& call) noexcept {
    try {
        call();
        return true;
    } catch (...) {
        ReportUnhandled(std::current_exception());
        return false;
    }
}

} // namespace Engine
