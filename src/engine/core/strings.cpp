/*
 * Trims, splits, replaces and compares text as bytes, and turns UTF-8 into code points and back.
 * The views that Trim and Split return point into the caller's text, which must outlive them.
 * Decoding and encoding share the same tests for length and validity.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Utf8Length(char32_t character) {
    return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

bool IsCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// The result is never empty: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so the text is then returned as it is. Inserted text is
    // not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

char32_t DecodeUtf8(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    const int length = std::countl_one(lead);
    // `position` is already past the lead byte and stays there on failure, so the next call tries
    // the byte after it.
    if (length < 2 || length > 4 || position + length - 1 > text.size())
        return replacementCharacter;
    char32_t character = lead & (0x7f >> length);
    for (const char next : text.substr(position, length - 1)) {
        if ((next & 0xc0) != 0x80) return replacementCharacter;
        character = character << 6 | (next & 0x3f);
    }
    // An overlong form fails here: C0 80 decodes to 0, which needs one byte and not two.
    if (!IsCharacter(character) || Utf8Length(character) != length) return replacementCharacter;
    position += length - 1;
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = replacementCharacter;
    const int length = Utf8Length(character);
    // The cast keeps the low byte: for U+20AC, of length 3, 0xf00 >> 3 is 0x1e0, which leaves
    // 0xe0, and the top bits, 2, make it 0xe2.
    const int marks = length == 1 ? 0 : 0xf00 >> length;
    text += static_cast<char>(marks | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

} // namespace Engine
