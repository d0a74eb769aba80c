#pragma once

#include "engine/core/math.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::Additional {

class ColorProvider {
public:
    /// Throws for a value that is no rarity.
    static Color GetColor(Rare rare);
    /// From white for an even chance or better, to violet for the rarest.
    static Color GetColor(float chancePercent);
};

} // namespace Game::Scripts::Additional
