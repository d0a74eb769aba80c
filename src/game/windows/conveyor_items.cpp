/*
 * Puts pictures and names on the conveyor shop's level buttons and on its icons for new pets and
 * eggs.
 */
#include "game/windows/conveyor_items.h"

#include "game/toolbox/icon_provide.h"
#include "game/windows/button_face.h"

namespace Game::Scripts::UI::Window {

void ConveyorButton::Selected() {
    SetButtonFace(*button, selectedSprite);
}

void ConveyorButton::Unselected() {
    SetButtonFace(*button, unselectedSprite);
}

// A pet needs two values, its kind for the picture and its grade for the background; an egg's
// grade supplies both.
void NewPetIcon::Initialize(PetType petType, Type type) {
    icon->SetSprite(IconProvide::GetPetSprite(petType));
    background->SetSprite(IconProvide::GetTypeSprite(type));
}

void NewEggIcon::Initialize(Type egg) {
    icon->SetSprite(IconProvide::GetEggSprite(egg));
    background->SetSprite(IconProvide::GetTypeSprite(egg));
    nameText->SetText(EnumName(egg));
}

} // namespace Game::Scripts::UI::Window
