/*
 * Breaks shaped text into lines, measures them and places their glyphs in a box. Measuring uses
 * the style's full font size, while `LayOutText` first settles the fitted size and then breaks the
 * lines again at that size. Sizes in ems are multiplied by a font size only here, so one shaping
 * serves each size that the fit tries.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/line_breaking.h"

namespace Engine {
namespace {

// In ems, and the same for every face, so that lines never jump when a fallback font joins in.
// They put capitals and digits in the middle of the line.
constexpr float ascent = 0.96f;
constexpr float descent = 0.24f;

/// The best fit is searched to within this share of the font size.
constexpr float fitPrecision = 0.01f;

std::vector<TextLine> LinesOf(const ShapedText& text, const TextStyle& style, float fontSize,
                              float width) {
    return BreakLines(text.Clusters(), fontSize, style.wrap ? width : unlimitedWidth);
}

float HeightOf(const TextLine& line) {
    return (ascent + descent) * line.fontSize;
}

Vector2 SizeOf(const std::vector<TextLine>& lines, const TextStyle& style) {
    Vector2 size;
    for (const TextLine& line : lines) {
        size.x = std::max(size.x, line.width);
        // Spacing stretches the step to the next line, so the last line counts without it: two
        // lines of size 10 at spacing 1.5 take 12 * 1.5 + 12 = 30.
        size.y += HeightOf(line) * (&line == &lines.back() ? 1 : style.lineSpacing);
    }
    return size;
}

bool Fits(const ShapedText& text, const TextStyle& style, float fontSize, Vector2 box) {
    const std::vector<TextLine> lines = LinesOf(text, style, fontSize, box.x);
    const Vector2 size = SizeOf(lines, style);
    // A word broken in two counts as not fitting, even when the lines stay inside the box, so the
    // search goes on to smaller sizes.
    return size.x <= box.x && size.y <= box.y && std::ranges::none_of(lines, &TextLine::splitsWord);
}

void PlaceLine(const ShapedText& text, const TextLine& line, float fontSize, Vector2 pen,
               std::vector<PlacedGlyph>& placed) {
    const auto clusters = text.Clusters().subspan(line.begin, line.end - line.begin);
    std::vector<BidiLevel> levels(clusters.size());
    std::ranges::transform(clusters, levels.begin(), &TextCluster::level);
    // The pen only moves right, so clusters must come in visual order, worked out from the levels
    // of this line alone.
    for (const std::size_t index : VisualOrder(levels)) {
        const TextCluster& cluster = clusters[index];
        const float size = cluster.Size(fontSize);
        for (const ShapedGlyph& glyph : text.GlyphsOf(cluster)) {
            placed.push_back(
                {cluster.face, glyph.id, pen + glyph.offset * size, size, cluster.markup});
        }
        pen.x += cluster.advance * size;
    }
}

} // namespace

Vector2 MeasureText(const ShapedText& text, const TextStyle& style, float width) {
    return SizeOf(LinesOf(text, style, style.fontSize, width), style);
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return MeasureText(ShapedText(text, style.richText), style, width);
}

float FittedFontSize(const ShapedText& text, const TextStyle& style, Vector2 box) {
    if (!style.bestFit || Fits(text, style, style.fontSize, box)) return style.fontSize;
    float small = std::min(style.minSize, style.fontSize), large = style.fontSize;
    // Halves the gap until it is within 1%: from 8 to 14 that takes six rounds, 6 down to 0.09.
    // Without the check for a positive size, the gap might never get under the limit.
    while (style.fontSize > 0 && large - small > style.fontSize * fitPrecision) {
        const float middle = (small + large) / 2;
        (Fits(text, style, middle, box) ? small : large) = middle;
    }
    // Either a size that was tried and fits, or the minimum, which was not tried and may still
    // overflow.
    return small;
}

std::vector<PlacedGlyph> LayOutText(const ShapedText& text, const TextStyle& style, Rect box) {
    const float fontSize = FittedFontSize(text, style, box.Size());
    const std::vector<TextLine> lines = LinesOf(text, style, fontSize, box.width);
    const Vector2 anchor = AnchorPoint(style.alignment);
    const float height = SizeOf(lines, style).y;

    std::vector<PlacedGlyph> placed;
    placed.reserve(text.Clusters().size());
    // Y points up, so this is the upper edge of the text: 30 high, centred in a box of 100 at y =
    // 0, it starts at 35 + 30 = 65.
    float top = box.y + (box.height - height) * anchor.y + height;
    for (const TextLine& line : lines) {
        const float left = box.x + (box.width - line.width) * anchor.x;
        PlaceLine(text, line, fontSize, {left, top - ascent * line.fontSize}, placed);
        top -= HeightOf(line) * style.lineSpacing;
    }
    return placed;
}

} // namespace Engine
