/*
 * Fills the album's egg, pet and rarity entries and switches their looks. Initialize fixes what an
 * entry stands for. Collected afterwards changes just the tint, the mark and an egg's name, so it
 * can be repeated whenever the collection is read again.
 */
#include "game/windows/album_items.h"

#include "game/toolbox/icon_provide.h"
#include "game/windows/button_face.h"

namespace Game::Scripts::UI::Window {

void ShowAsFound(Image& icon, Image& notFoundIcon, bool found) {
    // White leaves the sprite's own colours and black reduces it to its outline, so one sprite
    // serves both states.
    icon.SetColor(found ? Colors::White : Colors::Black);
    notFoundIcon.SetEnabled(!found);
}

void AlbumEgg::Initialize(Infrastructure::Data::Type type) {
    _type = type;
    icon->SetSprite(IconProvide::GetEggSprite(type));
    background->SetSprite(IconProvide::GetTypeSprite(type));
    nameText->SetText(EnumName(type));
    GetGameObject().SetName("Egg" + EnumName(type));
}

void AlbumEgg::Collected(bool collected) {
    ShowAsFound(*icon, *notFoundIcon, collected);
    nameText->SetEnabled(collected);
}

void AlbumPet::Initialize(Infrastructure::Data::PetType petType, Type type) {
    _petType = petType;
    background->SetSprite(IconProvide::GetTypeSprite(type));
    icon->SetSprite(IconProvide::GetPetSprite(petType));
    GetGameObject().SetName(EnumName(petType));
}

void RareButton::Selected() {
    SetButtonFace(*button, selected);
}

void RareButton::Unselected() {
    SetButtonFace(*button, unselected);
}

} // namespace Game::Scripts::UI::Window
