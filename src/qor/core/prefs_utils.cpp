#include "qor/core/prefs_utils.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/player_prefs.h"
#include "qor/core/next_frame_call.h"

namespace Qor::Utils {
namespace {

constexpr std::string_view uidKey = "UID";

// A stored time is UTC ticks in the low 62 bits; the top bit says that it was taken locally.
constexpr std::int64_t localTimeBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t lastTick = 3'155'378'975'999'999'999; // The end of the year 9999.

} // namespace

std::string GetUID() {
    if (!PlayerPrefs::HasKey(uidKey)) {
        PlayerPrefs::SetString(uidKey, Random::Guid());
        NextFrameCall::SavePrefs();
    }
    return PlayerPrefs::GetString(uidKey);
}

void SetCurrentTimeToPref(std::string_view prefKey) {
    PlayerPrefs::SetString(prefKey, std::to_string(Clock::UtcTicks() | localTimeBit));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal) {
    const auto stored = ParseNumber<std::int64_t>(PlayerPrefs::GetString(prefKey));
    if (!stored || (*stored & ticksMask) > lastTick) return defVal;
    return Clock::UtcTicks() - (*stored & ticksMask) > delay.count();
}

bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, FromSeconds(days * 86'400.0), defVal);
}

} // namespace Qor::Utils
