/*
 * Checks how markup becomes a list of characters that each carry their own style. Most cases are
 * about input that is crossed, stray or malformed, where the text must still come out whole.
 */
#include "engine/ui/text/markup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::u32string Shown(std::string_view text, bool richText = true) {
    std::u32string shown;
    for (const MarkedCharacter& character : ParseMarkup(text, richText)) shown += character.code;
    return shown;
}

TEST(Markup, TagsNestAndEndAtTheirClosingTags) {
    // The bold and size tags cross: bold ends while size is still open. When the inner colour
    // closes, c goes back to red, the colour around it.
    const auto text = ParseMarkup(
        "<color=red>a<b><color=#00ff0080>b</color><size=30>c</b></size></color>d", true);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].markup.color, (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(text[0].markup.bold);
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(text[1].markup.color, (Color32{0, 255, 0, 128}));
    EXPECT_TRUE(text[1].markup.bold);
    EXPECT_EQ(text[2].markup.color, text[0].markup.color);
    EXPECT_EQ(text[2].markup.size, 30);
    EXPECT_FALSE(text[3].markup.color || text[3].markup.bold || text[3].markup.size > 0);
}

TEST(Markup, StrayClosingTagsDoNotCancelLaterOnes) {
    // A closing tag with nothing to close must be forgotten. If it were counted, it would cancel
    // the bold that opens later.
    const auto text = ParseMarkup("</b></color></size><b>a", true);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_TRUE(text[0].markup.bold);
}

TEST(Markup, WhatIsNoTagIsShown) {
    for (std::string_view text : {"a < b > c", "<", "<b", "<>", "List<int>", "<color=plaid>",
                                  "<color=#12>", "<color=>", "<size=-3>", "<size=99999999999>"}) {
        EXPECT_EQ(Shown(text), std::u32string(text.begin(), text.end()));
    }
    // The first bracket is shown and the second still opens a tag. The Cyrillic letter is two
    // bytes but one character.
    EXPECT_EQ(Shown("<<b>я"), U"<я");
    EXPECT_EQ(Shown("<b>a</b>", false), U"<b>a</b>");
}

TEST(Markup, MalformedBytesNeverSwallowWhatFollows) {
    // D0 announces a second byte, but the bracket is not one. The lone byte becomes U+FFFD and the
    // bracket is read again as the start of a tag.
    EXPECT_EQ(Shown("\xD0<b>z\xFF"), U"\uFFFDz\uFFFD");
}

} // namespace
} // namespace Engine
