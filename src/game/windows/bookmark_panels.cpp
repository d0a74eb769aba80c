/*
 * Turns the inventory's items of one type into a list of entries and keeps it in step with the
 * hotbar. SpawnButton fills entries from the front and ClearButtons drops the surplus. A press
 * changes just the hotbar service, whose update event runs UpdateUi and so brings the marks up to
 * date.
 */
#include "game/windows/bookmark_panels.h"

#include <algorithm>

namespace Game::Scripts::UI::Window {

void ItemBookmarkPanel::Construct(IInventoryService& inventoryService,
                                  IHotbarService& hotbarService) {
    _inventoryService = inventoryService;
    _hotbarService = hotbarService;
}

void ItemBookmarkPanel::Start() {
    _hotbarService->OnHotbarUpdated() += {this, &ItemBookmarkPanel::UpdateUi};
}

int ItemBookmarkPanel::SpawnButton() {
    const std::vector<Ref<ItemConfig>> hotbar = _hotbarService->GetAll();
    int used = 0;
    for (const Ref<ItemConfig>& config : _inventoryService->GetItemsByType(_type)) {
        const int units =
            std::min(_inventoryService->GetItemQuantity(config->Id), MaxEntriesPerItem);
        const auto onHotbar = std::ranges::count(hotbar, config);
        for (int unit = 0; unit < units; ++unit) {
            InventoryPanelItem& entry = EntryAt(used++);
            // An entry that already shows this item is left as it is; the member pointer selects
            // the egg or the pet way of filling.
            if (entry.ItemConfig() != config) (entry.*_initialize)(config);
            // With three units of an item and one on the hotbar, unit 0 is marked and units 1 and
            // 2 are not.
            entry.HotbarMark(unit < onHotbar);
        }
    }
    return used;
}

void ItemBookmarkPanel::ClearButtons(int kept) {
    _buttons.Keep(kept);
    emptyHint->SetActive(kept == 0);
}

InventoryPanelItem& ItemBookmarkPanel::EntryAt(int index) {
    // Indexes must be asked for in order without gaps: with five entries, index 5 appends the
    // sixth. The click handler is added just here, so a reused entry does not gain a second one.
    if (index == _buttons.Count()) {
        _buttons.Add(*itemTemplate, *content).OnClick +=
            {this, &ItemBookmarkPanel::ClickItemButton};
    }
    return _buttons[index];
}

void ItemBookmarkPanel::ClickItemButton(InventoryPanelItem& entry) {
    // The marks follow from the hotbar's update.
    if (entry.OnHotbarMark()) {
        _hotbarService->RemoveFromHotbar(entry.ItemConfig());
    } else {
        _hotbarService->AddToHotbar(entry.ItemConfig());
    }
}

} // namespace Game::Scripts::UI::Window
