/*
 * Declares the entry that stands for one unit of an egg or pet and passes its button's presses on
 * as OnClick. It takes no action on the hotbar itself; a listener reads its config and mark to
 * decide.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/item_config.h"

namespace Game::Scripts::UI::Window {

/// One egg or pet in the inventory window.
class InventoryPanelItem final : public Component {
public:
    CLASS_FIELDS(InventoryPanelItem, Component, panel, mainIcon, rareIcon, onHotbarMark, button,
                 text);

    Event<InventoryPanelItem&> OnClick;

    void InitializeEgg(Ref<Infrastructure::Data::ItemConfig> config);
    void InitializePet(Ref<Infrastructure::Data::ItemConfig> config);
    // Null until one of the initializers has run; comparing it shows whether an entry must be
    // filled again.
    Ref<Infrastructure::Data::ItemConfig> ItemConfig() const { return _itemConfig; }

    bool OnHotbarMark() const { return _onHotbarMark; }
    void HotbarMark(bool enable);
    void Click() { OnClick(*this); }

private:
    void Awake() override { button->onClick += {this, &InventoryPanelItem::Click}; }
    // The name is a view, so its text need last just until this call returns.
    void ShowItem(Type grade, Rare rare, std::string_view name);

    Ref<Image> panel, mainIcon, rareIcon, onHotbarMark;
    Ref<Button> button;
    Ref<Text> text;

    Ref<Infrastructure::Data::ItemConfig> _itemConfig;
    bool _onHotbarMark = false;
};

} // namespace Game::Scripts::UI::Window
