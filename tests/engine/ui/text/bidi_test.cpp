/*
 * Checks the order in which text of mixed direction is shown, by resolving a level for each
 * character and reading the characters in visual order.
 */
#include "engine/ui/text/bidi.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The line from left to right. Capitals stand for Hebrew letters, to keep this file readable.
std::string Displayed(std::string_view line) {
    std::u32string codes;
    // A becomes U+05D0, B U+05D1 and so on. Each byte gives one code, so the indices from
    // VisualOrder fit the typed line as well.
    for (char c : line) codes += char32_t(c >= 'A' && c <= 'Z' ? 0x5D0 + (c - 'A') : c);
    std::string displayed;
    for (std::size_t index : VisualOrder(ResolveBidiLevels(codes))) displayed += line[index];
    return displayed;
}

TEST(Bidi, OrdersMixedLines) {
    // The first letter decides the direction of the line. Numbers keep their digits in order even
    // within a line from the right, as 12.5 does.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"abc 12!", "abc 12!"},
        {"ABC DEF!", "!FED CBA"},
        {"abc ABC DEF def", "abc FED CBA def"},
        {"ABC abc def DEF", "FED abc def CBA"},
        {"ABC 12.5 DEF 50%", "50% FED 12.5 CBA"},
        {"abc ABC 1:05.", "abc 1:05 CBA."},
        {"ABC abc 12", "abc 12 CBA"},
    };
    for (const auto& [typed, displayed] : cases) EXPECT_EQ(Displayed(typed), displayed);
}

TEST(Bidi, EachParagraphHasItsOwnDirection) {
    // Even levels run from the left and odd ones from the right. The first exclamation mark
    // follows its Hebrew paragraph and the second its Latin one.
    EXPECT_EQ(ResolveBidiLevels(U"\u05D0!\na!"), (std::vector<BidiLevel>{1, 1, 0, 0, 0}));
}

} // namespace
} // namespace Engine
