/*
 * Keeps a row of item entries inside the player's progress in step with the inventory, and
 * remembers which one is in the hand. The constructor subscribes to the inventory's add and remove
 * events, so AddItem and RemoveItem there lead to AddToHotbar and RemoveFromHotbar here. Entries
 * name their items by id, and configs are looked up again through the inventory when they are
 * asked for.
 */
#include "game/economy/hotbar_service.h"

#include "game/toolbox/enumerable_extensions.h"

namespace Game::Scripts::Infrastructure::Service {

HotbarService::HotbarService(IPlayerProgressService& playerProgressService,
                             IInventoryService& inventoryService)
    : _playerProgressService(playerProgressService), _inventoryService(inventoryService) {
    _inventoryService.OnAddItem() += {this, &HotbarService::AddToHotbar};
    _inventoryService.OnRemoveItem() += {this, &HotbarService::RemoveFromHotbar};
}

// The chosen entry is copied, not pointed at, so the selection stays valid when the row's vector
// grows or shrinks.
void HotbarService::SelectItem(Ref<ItemConfig> config) {
    const auto entry = config ? FindEntry(*config) : Entries().end();
    _currentItem = entry == Entries().end() ? std::nullopt : std::optional(*entry);
    _onSelectedChanged(config);
}

void HotbarService::ClearSelection() {
    _currentItem.reset();
    _onSelectedChanged(nullptr);
}

Ref<ItemConfig> HotbarService::GetSelected() const {
    return _currentItem ? _inventoryService.GetItemConfig(_currentItem->ItemId) : nullptr;
}

std::vector<Ref<ItemConfig>> HotbarService::GetAll() const {
    std::vector<Ref<ItemConfig>> items;
    for (const HotbarItem& entry : Entries()) {
        // A skipped entry shifts the rest: of three entries with the second unknown, the third
        // comes back at index 1.
        if (const auto config = _inventoryService.GetItemConfig(entry.ItemId))
            items.push_back(config);
    }
    return items;
}

bool HotbarService::RemoveFromHotbar(Ref<ItemConfig> config) {
    if (!config || config->ItemType == ItemType::Tools) return false;
    const auto entry = FindEntry(*config);
    if (entry == Entries().end()) return false;

    Entries().erase(entry);
    _onHotbarUpdated();
    if (_currentItem && _currentItem->ItemId == config->Id) ClearSelection();
    return true;
}

bool HotbarService::AddToHotbar(Ref<ItemConfig> config) {
    if (!config || !EnumerableExtensions::Contains(_allowedTypes, config->ItemType)) return false;
    const int count = static_cast<int>(Entries().size());
    // A full row turns the item away, but the inventory has counted it already and keeps it.
    if (count >= MaxSlots) return false;

    Entries().push_back({.ItemId = config->Id, .SlotIndex = count});
    _onHotbarUpdated();
    return true;
}

std::vector<HotbarItem>& HotbarService::Entries() const {
    return _playerProgressService.Progress().InventoryData->HotBar;
}

std::vector<HotbarItem>::iterator HotbarService::FindEntry(const ItemConfig& config) const {
    return std::ranges::find(Entries(), config.Id, &HotbarItem::ItemId);
}

} // namespace Game::Scripts::Infrastructure::Service
