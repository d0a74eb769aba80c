/*
 * Fills an inventory entry from an item's config. The egg and pet initializers each read their own
 * properties and hand grade, rarity and name to ShowItem, which does the drawing for both.
 */
#include "game/windows/inventory_panel_item.h"

#include "game/toolbox/icon_provide.h"

namespace Game::Scripts::UI::Window {

void InventoryPanelItem::InitializeEgg(Ref<Infrastructure::Data::ItemConfig> config) {
    // The config must be stored before ShowItem runs, as the icon and the object's name are read
    // from it.
    _itemConfig = config;
    const EggProperties& egg = config->EggProperties;
    ShowItem(egg.Type, egg.Rare, EnumName(egg.Type));
}

void InventoryPanelItem::InitializePet(Ref<Infrastructure::Data::ItemConfig> config) {
    _itemConfig = config;
    const PetProperties& pet = config->PetProperties;
    ShowItem(pet.Type, pet.Rare, EnumName(pet.PetType));
}

void InventoryPanelItem::HotbarMark(bool enable) {
    onHotbarMark->SetEnabled(enable);
    // The flag is what a press is judged by, so it must change together with the picture.
    _onHotbarMark = enable;
}

void InventoryPanelItem::ShowItem(Type grade, Rare rare, std::string_view name) {
    mainIcon->SetSprite(_itemConfig->Icon);
    panel->SetSprite(IconProvide::GetTypeSprite(grade));
    rareIcon->SetSprite(IconProvide::GetRareSprite(rare));
    text->SetText(name);
    GetGameObject().SetName(_itemConfig->Id);
}

} // namespace Game::Scripts::UI::Window
