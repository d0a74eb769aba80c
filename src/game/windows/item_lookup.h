#pragma once

#include <string>

#include "engine/core/log.h"
#include "game/economy/inventory_service.h"

namespace Game::Scripts::UI::Window {

/// An item that a window has to show. One that the database lacks is an error, and gives none.
inline Ref<ItemConfig> FindItemToShow(const IInventoryService& inventory, const std::string& id) {
    const Ref<ItemConfig> item = inventory.GetItemConfig(id);
    if (!item) Log::Error("The item '{}' is not in the database, so it is not shown.", id);
    return item;
}

} // namespace Game::Scripts::UI::Window
