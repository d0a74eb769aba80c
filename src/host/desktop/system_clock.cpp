/*
 * Gives the system's time moved by a fixed shift, so that the clock can start at a chosen moment
 * and run on from there.
 */
#include "host/desktop/system_clock.h"

#include <ctime>

namespace Host {

using Engine::TimeSpan;

SystemClock::SystemClock(std::optional<int64_t> startUnixSeconds) {
    // For a start of 1000 while the system reads 5000, the shift is -4000 s; ten seconds later the
    // clock gives 1010.
    if (startUnixSeconds) _shift = std::chrono::seconds(*startUnixSeconds) - SinceUnixEpoch();
}

TimeSpan SystemClock::SinceUnixEpoch() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<TimeSpan>(now) + _shift;
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, such as 3600 for UTC+1.
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace Host
