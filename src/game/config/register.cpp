/*
 * Registers each configuration class with a call of its own; a further class needs its own line
 * here.
 */
#include "game/config/register.h"

#include "engine/scene/resources.h"
#include "game/config/ad_break_config.h"
#include "game/config/place_cell_config.h"
#include "game/economy/item_config.h"

namespace Game::Scripts {

void RegisterConfig() {
    RegisterAsset<AdBreakConfig>();
    RegisterAsset<PlaceCellConfig>();
    RegisterAsset<ItemConfig>();
}

} // namespace Game::Scripts
