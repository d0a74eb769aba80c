#pragma once

#include <string>
#include <vector>

#include "game/economy/collected_service.h"
#include "game/windows/album_items.h"
#include "game/windows/base_window.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Window {

/// The eggs and pets that have been found. A grade and a rarity choose the egg on the large panel,
/// and the pets that it can hatch are listed below.
class AlbumWindow final : public BaseWindow {
public:
    CLASS_FIELDS(AlbumWindow, BaseWindow, typeList, rareButtons, contentEgg, eggTemplate,
                 contentPet, petTemplate, icon, notFoundIcon, nameText, rareText);

    void Construct(ICollectedService& collectedService, IInventoryService& inventoryService);

    void Show() override;

private:
    void Start() override;
    void UpdateCollectedStatus();
    void HandleEggClick(AlbumEgg& egg);
    void HandleRareClick(RareButton& button);
    void SpawnPetIcon();
    void CollectedOpenEgg(bool collected);
    void CollectedOpenPet();
    /// Both are of the chosen rarity.
    std::string GetEggID() const { return GetEggId(_currentEgg->Type(), _currentRare->Rare()); }
    std::string GetPetID(PetType petType) const { return GetPetId(petType, _currentRare->Rare()); }

    std::vector<Type> typeList;
    std::vector<Ref<RareButton>> rareButtons;
    Ref<RectTransform> contentEgg, contentPet;
    Ref<Template> eggTemplate, petTemplate;
    Ref<Image> icon, notFoundIcon;
    Ref<Text> nameText, rareText;

    TemplateCopies<AlbumEgg> _albumEggs;
    TemplateCopies<AlbumPet> _albumPets;
    Ref<AlbumEgg> _currentEgg;
    Ref<RareButton> _currentRare;
    Ref<ICollectedService> _collectedService;
    Ref<IInventoryService> _inventoryService;
    bool _initialize = false;
};

} // namespace Game::Scripts::UI::Window
