/*
 * Keeps one chosen egg grade and one chosen rarity, and builds the ids it looks up from that pair.
 * Start makes the egg entries, chooses the first grade and rarity and runs the first refresh.
 * Choosing an egg rebuilds the pet entries and then passes through the rarity handler, which
 * renews the texts and the found state of the large egg and the listed pets.
 */
#include "game/windows/album_window.h"

#include "engine/core/log.h"
#include "game/toolbox/color_provider.h"
#include "game/toolbox/icon_provide.h"
#include "game/windows/item_lookup.h"

namespace Game::Scripts::UI::Window {

void AlbumWindow::Construct(ICollectedService& collectedService,
                            IInventoryService& inventoryService) {
    _collectedService = collectedService;
    _inventoryService = inventoryService;
}

void AlbumWindow::Show() {
    BaseWindow::Show();
    // Before Start has finished there is no current egg to refresh, and Start does the first
    // refresh itself. Later showings read the collection again, so new finds appear.
    if (_initialize) UpdateCollectedStatus();
}

void AlbumWindow::Start() {
    if (typeList.empty() || rareButtons.empty()) {
        Log::Error("[AlbumWindow] The template lists no egg grades or no rarity buttons.");
        // Leaving here keeps _initialize false, so Show never reaches the refresh, which would
        // dereference the unset current egg.
        return;
    }
    for (const Type grade : typeList) {
        AlbumEgg& egg = _albumEggs.Add(*eggTemplate, *contentEgg);
        egg.Initialize(grade);
        egg.OnClick += {this, &AlbumWindow::HandleEggClick};
        egg.Unselected();
    }
    for (const Ref<RareButton>& button : rareButtons) {
        button->OnClick += {this, &AlbumWindow::HandleRareClick};
        button->Unselected();
    }
    // Both choices must be set before the refresh, because the handlers unselect the current entry
    // before they take the new one.
    _currentEgg = _albumEggs[0];
    _currentRare = rareButtons.front();
    UpdateCollectedStatus();
    _initialize = true;
}

void AlbumWindow::UpdateCollectedStatus() {
    for (const Ref<AlbumEgg>& egg : _albumEggs)
        egg->Collected(_collectedService->HasEggByType(egg->Type()));
    HandleEggClick(*_currentEgg);
}

void AlbumWindow::HandleEggClick(AlbumEgg& egg) {
    // Unselecting comes first because a refresh passes in the current egg itself; in the other
    // order its frame would end up off.
    _currentEgg->Unselected();
    _currentEgg = egg;
    egg.Selected();
    icon->SetSprite(IconProvide::GetEggSprite(egg.Type()));
    SpawnPetIcon();
    // This has to follow SpawnPetIcon, since it sets the found state on the entries just made.
    HandleRareClick(*_currentRare);
}

void AlbumWindow::HandleRareClick(RareButton& button) {
    _currentRare->Unselected();
    _currentRare = button;
    button.Selected();
    rareText->SetText(EnumName(button.Rare()));
    rareText->SetColor(ColorProvider::GetColor(button.Rare()));
    CollectedOpenEgg(_collectedService->HasEggById(GetEggID()));
    CollectedOpenPet();
}

void AlbumWindow::SpawnPetIcon() {
    _albumPets.Clear();
    const Ref<ItemConfig> egg = FindItemToShow(*_inventoryService, GetEggID());
    if (!egg) return;

    for (const PetChange& chance : egg->EggProperties.PetChange) {
        if (const auto pet = FindItemToShow(*_inventoryService, GetPetID(chance.PetType))) {
            _albumPets.Add(*petTemplate, *contentPet)
                .Initialize(chance.PetType, pet->PetProperties.Type);
        }
    }
}

void AlbumWindow::CollectedOpenEgg(bool collected) {
    ShowAsFound(*icon, *notFoundIcon, collected);
    nameText->SetText(collected ? EnumName(_currentEgg->Type()) : "???");
}

void AlbumWindow::CollectedOpenPet() {
    for (const Ref<AlbumPet>& pet : _albumPets)
        pet->Collected(_collectedService->HasPetById(GetPetID(pet->PetType())));
}

} // namespace Game::Scripts::UI::Window
