#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// The text forms of numbers and times. Halves round away from zero, and the point is "." unless
/// a text is put in the device's number format.
namespace Engine::Format {

/// At most `decimals` places, without trailing zeros ("0.##"): 1.5, 2, 0.33.
std::string Trimmed(double value, int decimals);
/// Exactly `decimals` places ("F1"): 1.5, 2.0.
std::string Fixed(double value, int decimals);
/// At least `digits` digits ("D2"): 07, -07, 120.
std::string Padded(std::int64_t value, int digits);
/// A fraction as a percentage ("P1"): 0.125 gives 12.5%.
std::string Percent(double fraction, int decimals);
/// "True" or "False".
std::string Bool(bool value);
/// [-][days.]hh:mm:ss[.fffffff]
std::string Span(TimeSpan span);
/// A moment in ticks since 0001-01-01 00:00, as 2024-03-09 17:05:00.
std::string DateTime(std::int64_t ticks);

/// The decimal separator of a language named in English: "," in Russian, "." in English and in
/// a language that is not known here.
char DecimalSeparator(std::string_view language);
/// A number written by this module, or by `Money`, in the number format of the device's language:
/// 4.99 is 4,99 on a device set to Russian. No form here groups digits, so only the point changes.
std::string ForDevice(std::string number);

} // namespace Engine::Format
