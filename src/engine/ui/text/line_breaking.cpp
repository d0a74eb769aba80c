/*
 * Splits shaped clusters into lines greedily, each taking as much as fits. For each line FillLine
 * finds the end, BreakLines trims the spaces at a wrap and picks the next start, and Measure then
 * computes width and font size from what is left.
 */
#include "engine/ui/text/line_breaking.h"

namespace Engine {
namespace {

/// Keeps rounding from wrapping a text in a box of just its preferred width.
constexpr float widthTolerance = 0.01f;

bool IsAnyOf(char32_t code, std::u32string_view codes) {
    return codes.find(code) != codes.npos;
}

bool IsSpace(char32_t code) {
    return IsAnyOf(code, U" \t\u200B\u3000");
}

/// Chinese and Japanese are written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFF9F);
}

// The order of the rules matters: a space is kept at the end of a line rather than starting the
// next. A hyphen allows a break in "well-known" but not in "3-4".
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (before == U'-') return after < U'0' || after > U'9';
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    return !IsAnyOf(before, U"(（「『") && !IsAnyOf(after, U".,!?:)。、，！？：）」』ー");
}

/// Where the line that starts at `begin` ends: at a line feed, at the end or where it is full.
TextLine FillLine(std::span<const TextCluster> clusters, std::size_t begin, float fontSize,
                  float maxWidth) {
    std::size_t end = begin, lastBreak = begin;
    float width = 0;
    for (; end < clusters.size() && clusters[end].code != U'\n'; ++end) {
        const TextCluster& cluster = clusters[end];
        width += cluster.advance * cluster.Size(fontSize);
        // The first cluster is accepted at any width, so each line makes progress.
        if (end == begin) continue;
        if (MayBreakBetween(clusters[end - 1].code, cluster.code)) lastBreak = end;
        // Spaces may run past the edge, since a wrap trims them. With clusters 1 wide and a width
        // of 4, "ab cd" overflows at "d" and breaks before "c"; the trimmed line is "ab".
        if (width > maxWidth + widthTolerance && !IsSpace(cluster.code)) {
            if (lastBreak == begin) return {.begin = begin, .end = end, .splitsWord = true};
            return {.begin = begin, .end = lastBreak};
        }
    }
    return {.begin = begin, .end = end};
}

void Measure(TextLine& line, std::span<const TextCluster> clusters, float fontSize) {
    // An empty line has no clusters to take a size from and uses the text's own.
    line.fontSize = line.begin == line.end ? fontSize : 0;
    for (const TextCluster& cluster : clusters.subspan(line.begin, line.end - line.begin)) {
        line.width += cluster.advance * cluster.Size(fontSize);
        line.fontSize = std::max(line.fontSize, cluster.Size(fontSize));
    }
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const TextCluster> clusters, float fontSize,
                                 float maxWidth) {
    std::vector<TextLine> lines;
    // The comparison includes the size itself, so an empty text yields one empty line and "a\n"
    // yields two lines.
    for (std::size_t begin = 0; begin <= clusters.size();) {
        TextLine line = FillLine(clusters, begin, fontSize, maxWidth);
        const bool isWrapped = line.end < clusters.size() && clusters[line.end].code != U'\n';
        // Set before the trimming, so the next line does not start with the trimmed spaces. A line
        // feed is skipped.
        begin = isWrapped ? line.end : line.end + 1;
        while (isWrapped && line.end > line.begin && IsSpace(clusters[line.end - 1].code)) {
            --line.end;
        }
        Measure(line, clusters, fontSize);
        lines.push_back(line);
    }
    return lines;
}

} // namespace Engine
