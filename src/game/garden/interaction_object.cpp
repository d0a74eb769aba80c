/*
 * Shows an item's model with a button on it, and turns a click into one item in the inventory and
 * the end of this object. Initialize must run before Take, which reads the item it stored.
 */
#include "game/garden/interaction_object.h"

namespace Game::Scripts::InteractionObjects {

void InteractionObject::Construct(IInventoryItemFactory& inventoryItemFactory,
                                  IInventoryService& inventoryService) {
    _inventoryItemFactory = inventoryItemFactory;
    _inventoryService = inventoryService;
}

Task<Ref<GameObject>> InteractionObject::Initialize(Ref<ItemConfig> item) {
    _currentItem = item;
    const Ref<GameObject> model =
        co_await _inventoryItemFactory->CreatePrefab(item, GetTransform(), true);
    canvas->Initialize(model->GetTransform());

    const Action<> take{this, &Self::Take};
    // Initialize may run again before the item is taken; a second subscription could make one
    // click add the item twice.
    if (!canvas->OnButtonClick.Contains(take)) canvas->OnButtonClick += take;
    co_return model;
}

void InteractionObject::Take() {
    canvas->OnButtonClick -= {this, &Self::Take};
    _inventoryService->AddItem(_currentItem->Id, 1);
    Destroy(GetGameObject());
}

void InteractionObject::Start() {
    if (itemConfig) Initialize(itemConfig);
}

} // namespace Game::Scripts::InteractionObjects
