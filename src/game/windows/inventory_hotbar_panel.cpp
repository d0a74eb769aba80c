/*
 * Rebuilds the row of slots from the hotbar service's list whenever the hotbar reports an update
 * and after a slot is pressed. Slots are made anew each time, so their handlers are added anew
 * too.
 */
#include "game/windows/inventory_hotbar_panel.h"

namespace Game::Scripts::UI::Window {

void InventoryHotbarPanel::RefreshHotbar() {
    _slots.Clear();
    for (const Ref<ItemConfig>& config : _hotbarService->GetAll()) {
        HotbarSlot& slot = _slots.Add(*slotTemplate, *parent);
        // The count already includes this slot, so 1 means the first. Indexes likewise start at 1:
        // three items get 1, 2 and 3.
        if (_slots.Count() == 1) slot.Lock();
        slot.SetItem(config);
        slot.SetIndex(_slots.Count());
        slot.OnButtonClick += {this, &InventoryHotbarPanel::HandleSlotClick};
    }
    Layout::Rebuild(layoutGroup->GetRectTransform());
}

void InventoryHotbarPanel::Start() {
    _hotbarService->OnHotbarUpdated() += {this, &InventoryHotbarPanel::RefreshHotbar};
}

void InventoryHotbarPanel::HandleSlotClick(HotbarSlot& slot) {
    _hotbarService->RemoveFromHotbar(slot.Config());
    RefreshHotbar();
}

} // namespace Game::Scripts::UI::Window
