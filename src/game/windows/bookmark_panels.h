#pragma once

#include "game/economy/hotbar_service.h"
#include "game/windows/inventory_panel_item.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Window {

/// The page behind one tab of the inventory window.
class BaseBookmarkPanel : public Component {
public:
    CLASS_FIELDS(BaseBookmarkPanel, Component);

    virtual void UpdateUi() = 0;
};

/// Lists the items of one type, an entry for each unit, and marks those that are on the hotbar.
/// Pressing an entry puts it on the hotbar or takes it off.
class ItemBookmarkPanel : public BaseBookmarkPanel {
public:
    CLASS_FIELDS(ItemBookmarkPanel, BaseBookmarkPanel, itemTemplate, content, emptyHint);

    void Construct(IInventoryService& inventoryService, IHotbarService& hotbarService);

    /// Entries are used again rather than made anew, so a tap stays quick in a long list.
    void UpdateUi() override { ClearButtons(SpawnButton()); }

protected:
    using Initializer = void (InventoryPanelItem::*)(Ref<ItemConfig>);

    ItemBookmarkPanel(ItemType type, Initializer initialize)
        : _type(type), _initialize(initialize) {}

private:
    /// So that an absurd count in a saved game cannot use up the memory.
    static constexpr int MaxEntriesPerItem = 999;

    void Start() override;
    /// Fills the entries from the first on, and answers how many are in use.
    int SpawnButton();
    void ClearButtons(int kept);
    InventoryPanelItem& EntryAt(int index);
    void ClickItemButton(InventoryPanelItem& entry);

    Ref<Template> itemTemplate;
    Ref<RectTransform> content;
    Ref<GameObject> emptyHint; ///< Shown while there are no entries.

    ItemType _type;
    Initializer _initialize;
    TemplateCopies<InventoryPanelItem> _buttons;
    Ref<IInventoryService> _inventoryService;
    Ref<IHotbarService> _hotbarService;
};

class EggBookmarkPanel final : public ItemBookmarkPanel {
public:
    CLASS_FIELDS(EggBookmarkPanel, ItemBookmarkPanel);

    EggBookmarkPanel() : ItemBookmarkPanel(ItemType::Egg, &InventoryPanelItem::InitializeEgg) {}
};

class PetBookmarkPanel final : public ItemBookmarkPanel {
public:
    CLASS_FIELDS(PetBookmarkPanel, ItemBookmarkPanel);

    PetBookmarkPanel() : ItemBookmarkPanel(ItemType::Pet, &InventoryPanelItem::InitializePet) {}
};

} // namespace Game::Scripts::UI::Window
