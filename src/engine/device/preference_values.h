#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Reads one flat JSON object of numbers and texts. Throws on anything else.
PreferenceValues ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceValues& values);

} // namespace Engine
