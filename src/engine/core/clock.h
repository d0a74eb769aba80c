#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// A length of time in ticks of 100 ns. Whole `std::chrono` durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Stops at the ends of the range; NaN gives zero.
TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// The wall clock, which the host gives. Any thread may read it.
class IClock {
public:
    virtual ~IClock() = default;

    /// The time since 1970-01-01 00:00 UTC.
    virtual TimeSpan SinceUnixEpoch() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan LocalOffset() const = 0;
};

/// The wall clock of the run. It goes on while the game is closed, and the player can set it.
namespace Clock {

/// 1970-01-01 00:00 in ticks since 0001-01-01 00:00.
inline constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

TimeSpan SinceUnixEpoch();
std::int64_t UnixSeconds();
/// Ticks since 0001-01-01 00:00, in UTC and in local time.
std::int64_t UtcTicks();
std::int64_t LocalTicks();

} // namespace Clock
} // namespace Engine
