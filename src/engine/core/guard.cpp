/*
 * Rethrows a captured error to learn its type, then drops a cancellation and logs the rest.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace Engine {

void ReportUnhandled(const std::exception_ptr& error) noexcept {
    try {
        // `OperationCanceled` is itself a `std::exception`, so its handler must come first.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogType::Exception, "An error of an unknown kind was thrown.");
    }
}

} // namespace Engine
