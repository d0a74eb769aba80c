/*
 * Keeps a second copy of an item's three property sets that can be put back later, and finds items
 * by id.
 */
#include "game/economy/item_config.h"

namespace Game::Scripts::Infrastructure::Data {

void ItemConfig::CacheProperties() {
    _toolsProperties = ToolsProperties;
    _eggProperties = EggProperties;
    _petProperties = PetProperties;
}

// Needs an earlier CacheProperties, or the defaults overwrite all three sets.
void ItemConfig::RestoreProperties() {
    ToolsProperties = _toolsProperties;
    EggProperties = _eggProperties;
    PetProperties = _petProperties;
}

Ref<ItemConfig> ItemsDatabase::Find(std::string_view id) const {
    for (const Ref<ItemConfig>& config : ItemsConfigs) {
        if (config && config->Id == id) return config;
    }
    return nullptr;
}

} // namespace Game::Scripts::Infrastructure::Data
