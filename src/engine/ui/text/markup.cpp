/*
 * Turns UTF-8 text into characters that each carry the style in force where they stand.
 * ParseMarkup tries to take a tag at each position and otherwise decodes one character and copies
 * the current style from OpenTags. A tag that is malformed or unknown changes no state and
 * consumes nothing, so it shows up as ordinary text.
 */
#include "engine/ui/text/markup.h"

#include <charconv>
#include <utility>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr std::size_t longestTag = 24;
constexpr unsigned largestSize = 500;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"}, {"cyan", "#00ffff"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"},  {"magenta", "#ff00ff"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},   {"white", "#ffffff"},
    {"yellow", "#ffff00"},
};

std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Digits must fill the whole view; "12g456" stops at the g and is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<Color32> ParseTagColor(std::string_view text) {
    for (const auto& [name, digits] : namedColors) {
        // A name is swapped for its digits, which then go through the same parsing as a written
        // color.
        if (text == name) text = digits;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto number = ParseHex(text.substr(1));
    if (!number) return std::nullopt;

    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xFF8000FF, which splits into
    // 255, 128, 0 and 255.
    const unsigned rgba = text.size() == 7 ? *number << 8 | 0xFF : *number;
    auto byte = [&](int shift) { return std::uint8_t(rgba >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

/// The tags that are open at a point of the text. Each kind nests on its own.
class OpenTags {
public:
    /// Takes a tag off the front of the text; false when none stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // The closing bracket must be among the first 24 characters, which also bounds the search
        // after a lone "<".
        const auto end = text.substr(0, longestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Markup Current() const {
        return {.color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                .size = _sizes.empty() ? 0 : _sizes.back(),
                .bold = _bold > 0,
                .italic = _italic > 0};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            // Depths are counted, so after "<b><b></b>" the text is still bold.
            ++(tag == "b" ? _bold : _italic);
        } else if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? _bold : _italic;
            // A closing tag with nothing open is still consumed, but must not push the depth below
            // 0, or the next "<b>" would have no effect.
            depth = std::max(depth - 1, 0);
        } else if (tag.starts_with("color=")) {
            const auto color = ParseTagColor(tag.substr(tag.find('=') + 1));
            if (!color) return false;
            _colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            const auto size = ParseNumber<unsigned>(tag.substr(tag.find('=') + 1));
            if (!size) return false;
            // Out-of-range sizes are clamped, not refused: 0 becomes 1 and 900 becomes 500.
            _sizes.push_back(float(std::clamp(*size, 1u, largestSize)));
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color32> _colors;
    std::vector<float> _sizes;
    int _bold = 0, _italic = 0;
};

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool richText) {
    std::vector<MarkedCharacter> characters;
    // A character takes at least one byte, so the byte count is enough room.
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (richText && tags.Take(text)) continue;
        std::size_t length = 0;
        characters.push_back({DecodeUtf8(text, length), tags.Current()});
        // The loop ends only because each decoded character reports a length above 0.
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace Engine
