/*
 * Turns numbers, durations and tick counts into text that does not depend on the process locale.
 * Rounding happens in `Fixed`, on which `Trimmed` and `Percent` build, while `Span` and `DateTime`
 * share one helper for the clock part. The device's language matters only in `ForDevice`, which
 * edits text that is already finished.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/statics.h"
#include "engine/device/device.h"

namespace Engine::Format {
namespace {

/// The languages whose number format writes a decimal comma. The others write a point.
constexpr std::string_view commaLanguages[] = {
    "Basque",    "Belarusian", "Bulgarian", "Catalan",   "Czech",         "Danish",     "Dutch",
    "Estonian",  "Faroese",    "Finnish",   "French",    "German",        "Greek",      "Hungarian",
    "Icelandic", "Indonesian", "Italian",   "Kazakh",    "Latvian",       "Lithuanian", "Norwegian",
    "Polish",    "Portuguese", "Romanian",  "Russian",   "SerboCroatian", "Slovak",     "Slovenian",
    "Spanish",   "Swedish",    "Turkish",   "Ukrainian", "Vietnamese",
};

// Expects a span that is not negative and is shorter than a day. Parts of a second are dropped
// here, so `Span` adds them itself.
std::string TimeOfDay(TimeSpan span) {
    const std::chrono::hh_mm_ss time(span);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

} // namespace

std::string Trimmed(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    // Without a point, the zeros belong to the number: 120 must not become 12. With one, 1.50
    // becomes 1.5, and 2.00 becomes "2." and then 2.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding first makes halves go away from zero: 0.125 at two places becomes 12.5, 13 and then
    // 0.13, where formatting alone would give 0.12.
    const double rounded = std::round(value * scale) / scale + 0.0; // Adding 0 turns -0 into 0.
    return fmt::format("{:.{}f}", rounded, decimals);
}

std::string Padded(std::int64_t value, int digits) {
    // The width includes the minus sign, so -7 with two digits needs a width of three to give -07.
    return fmt::format("{:0{}}", value, digits + (value < 0));
}

std::string Percent(double fraction, int decimals) {
    return Fixed(fraction * 100, decimals) + "%";
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string Span(TimeSpan span) {
    constexpr TimeSpan day = std::chrono::days(1);
    // Division and remainder both take the sign of the span, so each is made positive and the sign
    // is written once: -36 hours gives -1.12:00:00.
    const std::int64_t days = std::abs(span / day);
    const TimeSpan rest = std::chrono::abs(span % day);
    const TimeSpan fraction = rest % std::chrono::seconds(1);

    std::string text = span < TimeSpan::zero() ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += TimeOfDay(rest);
    // The leading zeros keep the place value: a count of 500 is .0000500.
    if (fraction > TimeSpan::zero()) text += fmt::format(".{:07}", fraction.count());
    return text;
}

std::string DateTime(std::int64_t ticks) {
    const TimeSpan sinceEpoch(std::max<std::int64_t>(ticks, 0) - Clock::unixEpochTicks);
    // Moments before 1970 are negative here. Rounding down, not toward zero, keeps the time of day
    // positive: one hour before the epoch is the previous day at 23:00:00.
    const auto days = std::chrono::floor<std::chrono::days>(sinceEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       TimeOfDay(sinceEpoch - days));
}

char DecimalSeparator(std::string_view language) {
    return std::ranges::count(commaLanguages, language) > 0 ? ',' : '.';
}

std::string ForDevice(std::string number) {
    std::ranges::replace(number, '.', DecimalSeparator(Static<Device>().language));
    return number;
}

} // namespace Engine::Format
