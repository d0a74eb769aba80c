/*
 * Finds which characters run right to left and in what order a line shows them. ResolveBidiLevels
 * cuts the text at line feeds and gives each character a kind, then settles numbers before
 * neutrals, because a neutral's side depends on what the numbers beside it became. VisualOrder is
 * a separate step on the levels of a single line, so the text has to be broken into lines before
 * it runs.
 */
#include "engine/ui/text/bidi.h"

#include <algorithm>
#include <numeric>

#include <hb.h>

namespace Engine {
namespace {

enum class Kind { Left, Right, Number, Neutral };

constexpr char32_t firstRightToLeftLetter = 0x590;

Kind Classify(char32_t code, Kind previous) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    switch (hb_unicode_general_category(unicode, code)) {
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return Kind::Number;
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        // Marks and format characters have no side of their own and follow the character before
        // them, so an accent stays with its letter.
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return previous;
        default: break;
    }
    const hb_script_t script = hb_unicode_script(unicode, code);
    if (script == HB_SCRIPT_COMMON) return Kind::Neutral;
    const bool runsLeftwards = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
    return runsLeftwards ? Kind::Right : Kind::Left;
}

/// The separators of "1:05" and "2.5" and the sign of "50%" are part of their numbers.
std::vector<Kind> Classify(std::u32string_view text) {
    std::vector<Kind> kinds(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        kinds[i] = Classify(text[i], i > 0 ? kinds[i - 1] : Kind::Neutral);
    }
    // Runs left to right and reads its own results: in "2.5%" the point joins because a digit
    // follows it, and the percent sign because the 5 before it is a number. A full stop after "2"
    // with no digit behind it stays neutral.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (kinds[i - 1] != Kind::Number) continue;
        const bool isSeparator = std::u32string_view(U".,:/").find(text[i]) != text.npos;
        const bool digitFollows = i + 1 < text.size() && kinds[i + 1] == Kind::Number;
        if (text[i] == U'%' || (isSeparator && digitFollows)) kinds[i] = Kind::Number;
    }
    return kinds;
}

bool IsLetter(Kind kind) {
    return kind == Kind::Left || kind == Kind::Right;
}

/// Numbers among left-to-right letters go with them.
void ResolveNumbers(std::span<Kind> kinds, Kind paragraph) {
    Kind lastLetter = paragraph;
    for (Kind& kind : kinds) {
        if (IsLetter(kind)) lastLetter = kind;
        if (kind == Kind::Number && lastLetter == Kind::Left) kind = Kind::Left;
    }
}

/// Spaces and signs go with their neighbours where those agree, and else with the paragraph.
void ResolveNeutrals(std::span<Kind> kinds, Kind paragraph) {
    // A Number that is left at this stage follows right-to-left text, so it counts as Right for
    // the spaces beside it.
    auto side = [](Kind kind) { return kind == Kind::Number ? Kind::Right : kind; };
    auto begin = kinds.begin();
    while ((begin = std::find(begin, kinds.end(), Kind::Neutral)) != kinds.end()) {
        auto end = std::find_if(begin, kinds.end(), [](Kind k) { return k != Kind::Neutral; });
        const Kind before = begin == kinds.begin() ? paragraph : side(begin[-1]);
        const Kind after = end == kinds.end() ? paragraph : side(*end);
        std::fill(begin, end, before == after ? before : paragraph);
    }
}

void ResolveParagraph(std::u32string_view text, std::span<BidiLevel> levels) {
    std::vector<Kind> kinds = Classify(text);
    const auto firstLetter = std::ranges::find_if(kinds, IsLetter);
    const Kind paragraph = firstLetter == kinds.end() ? Kind::Left : *firstLetter;
    ResolveNumbers(kinds, paragraph);
    ResolveNeutrals(kinds, paragraph);
    // No neutrals remain here. Left letters get 0 in a left-to-right paragraph and 2 in a
    // right-to-left one; remaining numbers get 2 in both, which keeps their digits in reading
    // order.
    std::ranges::transform(kinds, levels.begin(), [&](Kind kind) -> BidiLevel {
        if (kind == Kind::Right) return 1;
        return kind == paragraph ? 0 : 2;
    });
}

} // namespace

std::vector<BidiLevel> ResolveBidiLevels(std::u32string_view text) {
    std::vector<BidiLevel> levels(text.size());
    if (std::ranges::all_of(text, [](char32_t code) { return code < firstRightToLeftLetter; })) {
        return levels;
    }
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        // The line feed is outside the paragraph and keeps level 0.
        ResolveParagraph(text.substr(begin, end - begin), std::span(levels).subspan(begin));
        begin = end + 1;
    }
    return levels;
}

std::vector<std::size_t> VisualOrder(std::span<const BidiLevel> levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // Reverses the runs at or above each level, from the highest down to 1. Levels 1 1 2 2 1 first
    // give the order 0 1 3 2 4 and then 4 2 3 1 0: the whole line is mirrored, but characters 2
    // and 3 still read left to right.
    for (int level = levels.empty() ? 0 : std::ranges::max(levels); level > 0; --level) {
        auto isNested = [&](std::size_t index) { return levels[index] >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), isNested);
            end = std::find_if_not(begin, order.end(), isNested);
            std::reverse(begin, end);
        }
    }
    return order;
}

} // namespace Engine
