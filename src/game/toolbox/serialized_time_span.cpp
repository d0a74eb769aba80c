/*
 * Splits a time span into whole days down to milliseconds and adds such parts up again.
 */
#include "game/toolbox/serialized_time_span.h"

namespace Game::Scripts::Infrastructure::RootComposition {

SerializedTimeSpan SerializedTimeSpan::FromTimeSpan(TimeSpan span) {
    using namespace std::chrono_literals;
    // Each part is taken from what the larger unit leaves over: 90061.5 s gives 1, 1, 1, 1 and
    // 500.
    return {static_cast<int>(span / 24h), static_cast<int>(span % 24h / 1h),
            static_cast<int>(span % 1h / 1min), static_cast<int>(span % 1min / 1s),
            static_cast<int>(span % 1s / 1ms)};
}

TimeSpan SerializedTimeSpan::ToTimeSpan() const {
    return FromSeconds(Days * 86400.0 + Hours * 3600.0 + Minutes * 60.0 + Seconds +
                       Milliseconds / 1000.0);
}

} // namespace Game::Scripts::Infrastructure::RootComposition
