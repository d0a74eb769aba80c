#pragma once

#include "game/economy/inventory_service.h"
#include "game/garden/base_canvas.h"
#include "game/garden/inventory_item_factory.h"

namespace Game::Scripts::InteractionObjects {

/// One item lying in the world, until the player takes it with its button.
class InteractionObject final : public Component {
public:
    CLASS_FIELDS(InteractionObject, Component, itemConfig, canvas);

    void Construct(IInventoryItemFactory& inventoryItemFactory,
                   IInventoryService& inventoryService);

    /// Shows the item, and answers with its model.
    Task<Ref<GameObject>> Initialize(Ref<ItemConfig> item);
    void Take();

private:
    void Start() override;

    Ref<ItemConfig> itemConfig; ///< Shown from the start; may be none.
    Ref<InteractionCanvas> canvas;

    Ref<IInventoryItemFactory> _inventoryItemFactory;
    Ref<IInventoryService> _inventoryService;
    Ref<ItemConfig> _currentItem;
};

} // namespace Game::Scripts::InteractionObjects
