/*
 * Turns each call into a line of text and appends it to a list of bounded length that callers can
 * read back.
 */
#include "sdk/local/local_vibration.h"

#include <fmt/format.h>

namespace Sdk {

void LocalVibration::Vibrate(std::int64_t milliseconds) {
    Record(fmt::format("Vibrate {}", milliseconds));
}

void LocalVibration::VibratePattern(std::span<const std::int64_t> pattern) {
    Record(fmt::format("VibratePattern {}", fmt::join(pattern, " ")));
}

void LocalVibration::Stop() {
    Record("Stop");
}

void LocalVibration::Record(std::string call) {
    constexpr size_t callsKept = 100;
    // Dropping the oldest entry before adding keeps the list at 100 or fewer.
    if (_calls.size() == callsKept) _calls.pop_front();
    _calls.push_back(std::move(call));
}

} // namespace Sdk
