#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "qor/namespaces.h"

namespace Qor {

/// The form in which the framework logs an error that it has caught: a prefix that says where,
/// then the error's class and message.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& caught);

    static void Log(std::string_view prefix, const std::exception& caught);

    /// The error that was being handled when this was made.
    std::exception_ptr e = std::current_exception();
};

namespace Utils {

/// Any thread may call it.
void LogException(const std::exception& e, std::string_view prefix = "");

/// Runs `call`, and logs what it throws under `prefix`. False when it threw.
template <class Call>
bool Try(std::string_view prefix, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogException(e, prefix);
        return false;
    }
}

} // namespace Utils
} // namespace Qor
