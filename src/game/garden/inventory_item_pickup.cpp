/*
 * Switches a pickup between ready and waiting: Take hands out the item and starts the countdown,
 * whose completion makes it ready again.
 */
#include "game/garden/inventory_item_pickup.h"

namespace Game::Scripts::InteractionObjects {

void InventoryItemPickup::Construct(IInventoryService& inventoryService,
                                    IAssetProvider& assetProvider) {
    _inventoryService = inventoryService;
    _assetProvider = assetProvider;
}

void InventoryItemPickup::Take() {
    if (!_isReady) return;
    // Dropped before the item is added, so a Take raised from within AddItem gives nothing.
    SetReady(false);
    _inventoryService->AddItem(item->Id, count);
    RefreshCircleCanvas->StartTimer(refreshDuration);
}

void InventoryItemPickup::Start() {
    // The icon is needed within Start, because SetReady switches it on and off.
    _itemIcon =
        _assetProvider->Instantiate<PickupIcon>(PickupIcon::templatePath, spawnPoint).Result();
    _itemIcon->SetIcon(item->Icon);
    RefreshCircleCanvas->OnCompleted += {this, [this] { SetReady(true); }};
    SetReady(true);
}

void InventoryItemPickup::SetReady(bool ready) {
    _isReady = ready;
    _itemIcon->GetGameObject().SetActive(ready);
    particle->GetGameObject().SetActive(ready);
}

} // namespace Game::Scripts::InteractionObjects
