/*
 * Runs the conveyor shop from the chosen level button. Start picks the button of the level in use
 * and treats it as clicked, which leads through UpdateInfo to the belt's picture, its new pets and
 * eggs, and the action button. EquipConveyor then works on that chosen level, buying it if needed,
 * and renews the action button.
 */
#include "game/windows/conveyor_windows.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/toolbox/icon_provide.h"
#include "game/windows/item_lookup.h"

namespace Game::Scripts::UI::Window {

void ConveyorWindows::Construct(IConveyorService& conveyorService,
                                IInventoryService& inventoryService) {
    _conveyorService = conveyorService;
    _inventoryService = inventoryService;
}

void ConveyorWindows::Start() {
    for (const Ref<ConveyorButton>& button : conveyorButtons)
        button->OnClick += {this, &ConveyorWindows::HandleClick};
    equipButton->onClick += {this, &ConveyorWindows::EquipConveyor};

    const int level = _conveyorService->GetCurrentLevel();
    // The projection compares each button's Level with the current level, so the buttons may be
    // listed in any order.
    const auto current = std::ranges::find(conveyorButtons, level, &ConveyorButton::Level);
    if (current == conveyorButtons.end()) {
        Log::Error("[ConveyorWindows] The template has no button for level {}.", level);
        return;
    }
    HandleClick(**current);
}

void ConveyorWindows::HandleClick(ConveyorButton& button) {
    for (const Ref<ConveyorButton>& each : conveyorButtons) each->Unselected();
    if (_currentConveyorButtons.Get() == &button) return;

    _currentConveyorButtons = button;
    button.Selected();
    UpdateInfo(button.Level());
}

void ConveyorWindows::EquipConveyor() {
    // No level is chosen when Start found no matching button and none has been clicked since.
    if (!_currentConveyorButtons) return;

    const int level = _currentConveyorButtons->Level();
    // An owned level skips the purchase because the second test is not evaluated. A failed
    // purchase returns before the level changes.
    if (!_conveyorService->IsConveyorPurchased(level) && !_conveyorService->TryBuyConveyor(level))
        return;
    _conveyorService->ChangeLevel(level);
    // The config is fetched after the change, so it is the one now in use and the button reads
    // "Equipped".
    ShowAction(*_conveyorService->GetCurrentConfig());
}

void ConveyorWindows::UpdateInfo(int level) {
    const Ref<ConveyorConfig> config = _conveyorService->GetLevelConfig(level);
    if (!config) {
        Log::Error("[ConveyorWindows] The level {} is not in the database.", level);
        // The panel keeps what it showed before when the level has no config.
        return;
    }
    ConveyorInfo(*config);
    SpawnPetIcon(*config);
    SpawnEggIcon(*config);
    ShowAction(*config);
}

void ConveyorWindows::ConveyorInfo(const ConveyorConfig& config) {
    conveyorIcon->SetSprite(IconProvide::GetConveyorSprite(config.Grade));
    conveyorText->SetText(EnumName(config.Grade));
}

void ConveyorWindows::SpawnPetIcon(const ConveyorConfig& config) {
    // The icons of the level shown before must go first, or the new ones would be added after
    // them.
    _spawnedPetIcons.Clear();
    for (const PetType kind : config.NewPet) {
        // The lookup supplies the grade for the icon's background; a pet for which it gives
        // nothing gets no icon.
        if (const auto pet = FindItemToShow(*_inventoryService, GetPetID(kind))) {
            _spawnedPetIcons.Add(*petTemplate, *petContent)
                .Initialize(kind, pet->PetProperties.Type);
        }
    }
}

void ConveyorWindows::SpawnEggIcon(const ConveyorConfig& config) {
    _spawnedEggIcons.Clear();
    for (const Type grade : config.NewEggs)
        _spawnedEggIcons.Add(*eggTemplate, *eggContent).Initialize(grade);
}

void ConveyorWindows::ShowAction(const ConveyorConfig& config) {
    const bool equipped = config.Level == _conveyorService->GetCurrentConfig()->Level;
    // The level in use counts as owned without asking. For a level priced 500, the text is "500"
    // with the price icon while it is not owned, "Equip" once bought and "Equipped" when in use.
    const bool owned = equipped || _conveyorService->IsConveyorPurchased(config.Level);
    buttonText->SetText(equipped ? "Equipped" : owned ? "Equip" : std::to_string(config.Price));
    priceIcon->SetEnabled(!owned);
}

} // namespace Game::Scripts::UI::Window
