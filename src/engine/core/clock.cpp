/*
 * Converts between seconds and 100 ns ticks, and derives every wall-clock reading from the clock
 * in the runtime's settings.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace Engine {

TimeSpan FromSeconds(double seconds) {
    // Just inside the 64-bit range, which ends near 9.22e18, so that rounding cannot overflow.
    constexpr double limit = 9e18;
    const double ticks = std::isnan(seconds) ? 0 : seconds * TimeSpan::period::den;
    return TimeSpan(std::llround(std::clamp(ticks, -limit, limit)));
}

double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

TimeSpan Clock::SinceUnixEpoch() {
    return Runtime::GetSettings().clock->SinceUnixEpoch();
}

std::int64_t Clock::UnixSeconds() {
    // Rounds down even before 1970: half a second before the epoch gives -1, where a cast would
    // give 0.
    return std::chrono::floor<std::chrono::seconds>(SinceUnixEpoch()).count();
}

std::int64_t Clock::UtcTicks() {
    return unixEpochTicks + SinceUnixEpoch().count();
}

std::int64_t Clock::LocalTicks() {
    return UtcTicks() + Runtime::GetSettings().clock->LocalOffset().count();
}

} // namespace Engine
