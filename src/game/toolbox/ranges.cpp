/*
 * Picks random values from a range and converts between its values and fractions, through the
 * engine's helpers.
 */
#include "game/toolbox/ranges.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::DataTypes {

float FloatRange::GetRandom() const {
    return Random::Range(Min, Max);
}

float FloatRange::GetDistance() const {
    return std::abs(Max - Min);
}

float FloatRange::Lerp(float delta) const {
    return Engine::Lerp(Min, Max, delta);
}

float FloatRange::InverseLerp(float value) const {
    return Engine::InverseLerp(Min, Max, value);
}

float FloatRange::GetDelta(float value) const {
    return Min == Max ? 1 : InverseLerp(value);
}

int IntRange::GetRandom(bool lastExclusive) const {
    // Range leaves out its upper end for integers, so 1..3 inclusive asks for Range(1, 4). The
    // saturating sum keeps the added 1 from overflowing.
    return Random::Range(Min, lastExclusive ? Max : SaturatingAdd(Max, 1));
}

} // namespace Game::Scripts::DataTypes
