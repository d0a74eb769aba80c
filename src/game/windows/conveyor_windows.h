/*
 * Declares the conveyor shop window, which joins the template's level buttons to the conveyor
 * service. The chosen button is the state between clicks: the info panel is filled from its level,
 * and the equip button acts on it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/conveyor_service.h"
#include "game/windows/base_window.h"
#include "game/windows/conveyor_items.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Window {

/// The conveyor shop: shows what each level of the belt brings, and buys and equips it.
class ConveyorWindows final : public BaseWindow {
public:
    CLASS_FIELDS(ConveyorWindows, BaseWindow, conveyorIcon, conveyorText, equipButton, buttonText,
                 priceIcon, petTemplate, petContent, eggTemplate, eggContent, conveyorButtons);

    // Must run before Start, which asks the conveyor service for the level in use. It hides the
    // base class's Construct by name and does not replace it.
    void Construct(IConveyorService& conveyorService, IInventoryService& inventoryService);

private:
    void Start() override;
    void HandleClick(ConveyorButton& button);
    void EquipConveyor();
    void UpdateInfo(int level);
    void ConveyorInfo(const ConveyorConfig& config);
    void SpawnPetIcon(const ConveyorConfig& config);
    void SpawnEggIcon(const ConveyorConfig& config);
    void ShowAction(const ConveyorConfig& config);
    // The shop offers no choice of rarity, so pets are looked up by their common item.
    static std::string GetPetID(PetType petType) { return GetPetId(petType, Rare::Common); }

    Ref<Image> conveyorIcon;
    Ref<Text> conveyorText;
    Ref<Button> equipButton;
    Ref<Text> buttonText;
    Ref<Image> priceIcon; ///< Shown while the button's text is a price.
    Ref<Template> petTemplate, eggTemplate;
    Ref<RectTransform> petContent, eggContent;
    std::vector<Ref<ConveyorButton>> conveyorButtons;

    Ref<IConveyorService> _conveyorService;
    Ref<IInventoryService> _inventoryService;
    // Null until a level is chosen, which the equip handler checks.
    Ref<ConveyorButton> _currentConveyorButtons;
    // Both lists are emptied and filled again for each level shown.
    TemplateCopies<NewPetIcon> _spawnedPetIcons;
    TemplateCopies<NewEggIcon> _spawnedEggIcons;
};

} // namespace Game::Scripts::UI::Window
