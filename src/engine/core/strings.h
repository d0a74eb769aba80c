#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Case and white space mean ASCII here; other bytes are left as they are.

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, or none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

inline constexpr char32_t replacementCharacter = 0xfffd;

/// Reads the UTF-8 character at `position`, which must be inside the text, and moves past it.
/// A byte that starts no valid character reads as `replacementCharacter`.
char32_t DecodeUtf8(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t character);

} // namespace Engine
