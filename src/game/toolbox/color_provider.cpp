/*
 * Picks display colours, by a switch for a rarity and by a table of thresholds for a percentage.
 */
#include "game/toolbox/color_provider.h"

#include <stdexcept>

namespace Game::Scripts::Additional {
namespace {

struct ChanceColor {
    float atLeast;
    Color color;
};

// Must stay in descending order, because GetColor takes the first row that the chance reaches: 12
// fails at 15 and takes the row of 10. A chance below 0.5 reaches none and gets rarestColor.
constexpr ChanceColor chanceColors[] = {
    {50, {1.0f, 1.0f, 1.0f}},   {45, {0.8f, 0.8f, 0.8f}},   {40, {0.6f, 0.9f, 1.0f}},
    {35, {0.3f, 0.6f, 1.0f}},   {30, {0.2f, 0.5f, 0.9f}},   {25, {0.5f, 0.3f, 0.9f}},
    {20, {0.7f, 0.3f, 0.9f}},   {15, {0.9f, 0.3f, 0.9f}},   {10, {1.0f, 0.84f, 0.0f}},
    {7.5f, {1.0f, 0.6f, 0.0f}}, {5, {1.0f, 0.4f, 0.0f}},    {2.5f, {1.0f, 0.2f, 0.2f}},
    {1, {0.9f, 0.0f, 0.3f}},    {0.5f, {0.8f, 0.0f, 0.5f}},
};
constexpr Color rarestColor{0.6f, 0.0f, 0.8f};

} // namespace

Color ColorProvider::GetColor(Rare rare) {
    switch (rare) {
        case Rare::Common: return {0.85f, 0.85f, 0.85f};
        case Rare::Gold: return {1.0f, 0.6f, 0.0f};
        case Rare::Diamond: return {0.6f, 0.9f, 1.0f};
    }
    // Reached when a number outside the enumerators was cast to Rare.
    throw std::out_of_range(fmt::format("No colour for the rarity {}", rare));
}

Color ColorProvider::GetColor(float chancePercent) {
    for (const auto& [atLeast, color] : chanceColors) {
        if (chancePercent >= atLeast) return color;
    }
    return rarestColor;
}

} // namespace Game::Scripts::Additional
