/*
 * Checks the way from text to quads: shaping, line breaking, alignment, fitting, the glyph atlas
 * and the mesh. The tests share one style of size 40, which some of them change before laying out.
 * Expected widths are mostly measured from sample text, so that they hold for whatever font is
 * loaded. LayOut gives placed glyphs and Wrapped the text of each line, while AppendText also
 * fills the atlas.
 */
#include "engine/ui/text/text_layout.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/line_breaking.h"
#include "engine/ui/text/text_mesh.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
protected:
    std::vector<PlacedGlyph> LayOut(std::string_view text, Rect box = {0, 0, 1000, 100}) const {
        return LayOutText(ShapedText(text, true), style, box);
    }

    /// The lines of `text` in a box just as wide as `widest`.
    std::vector<std::string> Wrapped(std::string_view text, std::string_view widest) const {
        // Kept in a variable, because the lines are only index ranges into its clusters.
        const ShapedText shaped(text, true);
        std::vector<std::string> lines;
        for (const TextLine& line :
             BreakLines(shaped.Clusters(), style.fontSize, MeasureText(widest, style).x)) {
            lines.emplace_back();
            for (std::size_t i = line.begin; i < line.end; ++i) {
                AppendUtf8(lines.back(), shaped.Clusters()[i].code);
            }
        }
        return lines;
    }

    TextStyle style{.fontSize = 40};
};

TEST_F(TextLayoutTest, EveryScriptFindsItsGlyphs) {
    for (std::string_view text :
         {"Język čeština română Türkçe", "Tiếng việt", "Мова: Українська", "ελληνική γλώσσα",
          "语言中文 を復元", "언어 한국어", "भाषा हिंदी", "انتظر", "► × … — №"}) {
        const auto glyphs = LayOut(text);
        EXPECT_FALSE(glyphs.empty());
        // Glyph 0 is what a font gives for a character it lacks.
        for (const PlacedGlyph& glyph : glyphs) EXPECT_NE(glyph.id, 0u) << text;
    }
}

TEST_F(TextLayoutTest, ArabicJoinsAndRunsFromTheRight) {
    const auto alone = LayOut("\u0645");
    const auto word = LayOut("<b>\u0645</b>\u0645\u0645");
    ASSERT_EQ(word.size(), 3u);
    // The letter alone, first, in the middle and last has four shapes, so joining must go on
    // across the closing tag.
    EXPECT_EQ((std::set{alone[0].id, word[0].id, word[1].id, word[2].id}).size(), 4u);
    // Glyphs are listed from left to right, so the bold letter, typed first, comes last.
    EXPECT_TRUE(word[2].markup.bold);
    EXPECT_GT(word[2].origin.x, word[0].origin.x);
}

TEST_F(TextLayoutTest, DevanagariVowelGoesBeforeItsConsonantAndNeverWrapsAway) {
    // A box 1 wide breaks the line wherever a break is allowed. Both glyphs on one height means
    // that the syllable was not split.
    const auto syllable = LayOut("हि", {0, 0, 1, 100});
    ASSERT_EQ(syllable.size(), 2u);
    EXPECT_EQ(syllable[1].id, LayOut("ह")[0].id);
    EXPECT_EQ(syllable[0].origin.y, syllable[1].origin.y);
}

TEST_F(TextLayoutTest, WrapsWhereAReaderExpects) {
    // Spaces at a break belong to neither line.
    EXPECT_THAT(Wrapped("one two   one", "one two"), ElementsAre("one two", "one"));
    // A space after a forced break is kept, and a final line feed opens one more empty line.
    EXPECT_THAT(Wrapped("a\n\n b\n", "wide"), ElementsAre("a", "", " b", ""));
    EXPECT_THAT(Wrapped("auto-collect", "auto-coll"), ElementsAre("auto-", "collect"));
    // A hyphen before a digit is a minus sign and stays with its number, unlike the one in
    // auto-collect.
    EXPECT_THAT(Wrapped("aaa -50", "aaa -5"), ElementsAre("aaa", "-50"));
    EXPECT_THAT(Wrapped("ooooo", "oo"), ElementsAre("oo", "oo", "o"));
    // Each line takes at least one character even when none fits, or breaking would not get ahead.
    EXPECT_THAT(Wrapped("ab", ""), ElementsAre("a", "b"));
    // The full stop may not begin a line, so it pulls the character before it down, though that
    // one would have fitted.
    EXPECT_THAT(Wrapped("请耐心。等待", "请耐心"), ElementsAre("请耐", "心。等", "待"));
}

TEST_F(TextLayoutTest, AlignsEachLineInItsBox) {
    const Rect box{-100, -50, 400, 300};
    const Vector2 size = MeasureText("long line\no", style);
    const Vector2 upperLeft = LayOut("long line\no", box).back().origin;
    // The slack in y is negative, since y points up and the text moves down from the top. Two
    // lines of 48 in a box of 300 give 96 - 300 = -204, of which the middle takes half.
    const Vector2 slack{box.width - MeasureText("o", style).x, size.y - box.height};
    // The letter's ink does not start exactly at its origin's edge, hence the tolerance.
    EXPECT_NEAR(upperLeft.x, box.x, 2);

    for (auto [anchor, share] :
         {std::pair(TextAnchor::MiddleCenter, 0.5f), std::pair(TextAnchor::LowerRight, 1.0f)}) {
        style.alignment = anchor;
        const Vector2 origin = LayOut("long line\no", box).back().origin;
        EXPECT_LT(glm::distance(origin, upperLeft + slack * share), 0.01f);
    }
}

TEST_F(TextLayoutTest, SizeTagsWidenAndHeightenTheirLine) {
    EXPECT_EQ(MeasureText("<size=80>Egg</size>", style), MeasureText("Egg", style) * 2.0f);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWord) {
    style.bestFit = true;
    const ShapedText word("Hippopotamus", true);
    const Vector2 full = MeasureText(word, style);
    EXPECT_EQ(FittedFontSize(word, style, full), 40);
    // Half the width calls for half of 40. The accepted range of 19.59 to 20.01 lets the search
    // stop a little short, but hardly lets it overshoot. The height of 1000 has room for a split
    // word at a larger size, which must not be chosen.
    EXPECT_NEAR(FittedFontSize(word, style, {full.x / 2, 1000}), 19.8f, 0.21f);
    EXPECT_NEAR(FittedFontSize(word, style, {1000, full.y / 2}), 19.8f, 0.21f);
    // Even a box without room gives the smallest size and nothing below it.
    EXPECT_EQ(FittedFontSize(word, style, {0, -5}), style.minSize);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnlyWhenDrawnAndOnlyOnce) {
    LayOut("abba");
    EXPECT_EQ(Static<GlyphAtlas>().GlyphCount(), 0u);
    DrawList list;
    AppendText(list, "ab<size=90><b>ba", {0, 0, 500, 100}, style, Colors::White);
    // Size and boldness need no glyphs of their own: a and b are each stored once.
    EXPECT_EQ(Static<GlyphAtlas>().GlyphCount(), 2u);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(TextLayoutTest, OutlinesLieUnderAllLettersAndFadeWithTheText) {
    style.outlineWidth = 0.1f;
    DrawList list;
    AppendText(list, "a <color=red>b", {0, 0, 500, 100}, style, {0, 0, 1, 0.2f});
    std::vector<Color32> quads;
    // A quad has four vertices of one colour, so the first stands for all.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
        quads.push_back(list.Vertices()[i].color);
    }
    // The alpha is 0.2 * 255 = 51 for outlines and letters alike. The red tag replaces the colour
    // but not the fade, and the space adds no quad.
    const Color32 outline{0, 0, 0, 51};
    EXPECT_THAT(quads,
                ElementsAre(outline, outline, Color32{0, 0, 255, 51}, Color32{255, 0, 0, 51}));
}

TEST_F(TextLayoutTest, AFullAtlasPageIsFollowedByAnotherWithoutOverlap) {
    const FontFace& face = *Static<FontLibrary>().FaceFor(U'a');
    std::vector<AtlasGlyph> fields;
    // Goes through the glyph ids until one lands on another page than the first.
    for (std::uint32_t id = 0; fields.empty() || fields.back().page == fields[0].page; ++id) {
        // Ends the test if the first page does not fill up.
        ASSERT_LT(id, 1000u);
        const AtlasGlyph& field = Static<GlyphAtlas>().Get(face, id);
        // Glyphs with nothing to draw, such as a space, get no page.
        if (!field.page) continue;
        ASSERT_TRUE(field.uv.Max().x <= 1 && field.uv.Max().y <= 1);
        for (const AtlasGlyph& other : fields) {
            // The size of the common part. It is above 0 on both axes only where two fields
            // overlap; fields that merely touch give 0.
            const Vector2 shared =
                glm::min(field.uv.Max(), other.uv.Max()) - glm::max(field.uv.Min(), other.uv.Min());
            ASSERT_FALSE(other.page == field.page && shared.x > 0 && shared.y > 0);
        }
        fields.push_back(field);
    }
}

TEST_F(TextLayoutTest, AnyBytesCanBeDrawn) {
    // The highest code point, then joiners and accents in odd places and control characters.
    std::string bytes = "\xF4\x8F\xBF\xBF\u0301\u200D\u0645\u0301\r\n\t";
    // The sum wraps around the range of a byte, which gives broken UTF-8 that is the same in each
    // run.
    for (int i = 0; i < 2000; ++i) bytes += char(i * i / 7);
    DrawList list;
    AppendText(list, bytes, {0, 0, 300, 100}, style, Colors::White);
    EXPECT_FALSE(list.IsEmpty());
}

TEST_F(TextLayoutTest, AMissingFontIsLoggedByNameAndAnotherStandsIn) {
    ExpectError("No Such Family");
    // A library of its own, so the shared one keeps its fonts.
    FontLibrary fonts("No Such Family");
    ASSERT_TRUE(fonts.FaceFor(U'a'));
    EXPECT_TRUE(fonts.FaceFor(U'a')->Has(U'a'));
}

} // namespace
} // namespace Engine
