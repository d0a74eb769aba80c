/*
 * Changes and reads the item counts that live in the player's progress, and looks item ids up in
 * the items database. AddItem and RemoveItem test their arguments first, then both go through
 * StoreCount, which writes the count, saves and raises the general update. Only after that do they
 * raise their own event, so its listeners find the new count in place.
 */
#include "game/economy/inventory_service.h"

#include "engine/core/log.h"
#include "game/toolbox/enum_extensions.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {

InventoryService::InventoryService(IPlayerProgressService& playerProgressService,
                                   IStaticDataService& staticDataService,
                                   ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _staticDataService(staticDataService),
      _saveLoadService(saveLoadService) {}

bool InventoryService::AddItem(const std::string& itemId, int quantity) {
    const Ref<ItemConfig> config = Database().Find(itemId);
    if (!config) {
        Log::Info("[InventoryService] AddItem failed — item '{}' not found in database.", itemId);
        return false;
    }
    if (quantity <= 0) {
        Log::Info("[InventoryService] Invalid quantity: {0} for '{1}'.", quantity, itemId);
        return false;
    }

    // A stored count below zero is taken as zero: with -5 on record, adding 3 gives 3, not -2.
    StoreCount(itemId, SaturatingAdd(std::max(GetItemQuantity(itemId), 0), quantity));
    _onAddItem(config);
    return true;
}

bool InventoryService::RemoveItem(const std::string& itemId, int quantity) {
    if (!Counts().Contains(itemId)) {
        Log::Info("[InventoryService] RemoveItem failed — '{}' not in inventory.", itemId);
        return false;
    }
    if (quantity <= 0) {
        Log::Info("[InventoryService] Invalid remove quantity: {0} for '{1}'.", quantity, itemId);
        return false;
    }
    const int held = GetItemQuantity(itemId);
    if (held < quantity) {
        Log::Info("[InventoryService] Not enough '{0}' to remove. Has {1}, needs {2}.", itemId,
                  held, quantity);
        return false;
    }

    // Unlike in AddItem, a missing config does not stop the change, so an id that has left the
    // database can still be removed.
    const Ref<ItemConfig> config = GetItemConfig(itemId);
    StoreCount(itemId, held - quantity);
    _onRemoveItem(config);
    return true;
}

// A quantity of 0 is met even by an item that is not held, as its count reads as 0.
bool InventoryService::HasItem(const std::string& itemId, int quantity) const {
    return GetItemQuantity(itemId) >= quantity;
}

int InventoryService::GetItemQuantity(const std::string& itemId) const {
    const int* count = Counts().Find(itemId);
    return count ? *count : 0;
}

Ref<ItemConfig> InventoryService::GetItemConfig(const std::string& itemId) const {
    const Ref<ItemConfig> config = Database().Find(itemId);
    if (!config) Log::Info("[InventoryService] ItemConfig not found for '{}'.", itemId);
    return config;
}

std::vector<Ref<ItemConfig>> InventoryService::GetItemsByType(ItemType mask) const {
    std::vector<Ref<ItemConfig>> items;
    for (const Ref<ItemConfig>& config : Database().ItemsConfigs) {
        if (config && EnumFlagExtensions::HasFlag(config->ItemType, mask) && HasItem(config->Id, 1))
            items.push_back(config);
    }
    return items;
}

OrderedMap<int>& InventoryService::Counts() const {
    return _playerProgressService.Progress().InventoryData->Inventory;
}

// Static data must be loaded, with its items database set, before any call that gets here.
const ItemsDatabase& InventoryService::Database() const {
    return *_staticDataService.Data()->ItemsDatabase;
}

void InventoryService::StoreCount(const std::string& itemId, int count) {
    if (count > 0) {
        Counts()[itemId] = count;
    } else {
        // An item at zero loses its key, so holding 5 and removing 5 makes the next RemoveItem
        // stop at its Contains check.
        Counts().Remove(itemId);
    }
    _saveLoadService.SaveProgress();
    _onAnyItemUpdate();
}

} // namespace Game::Scripts::Infrastructure::Service
