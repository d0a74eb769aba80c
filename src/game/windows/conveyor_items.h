#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::UI::Window {

/// The conveyor shop's button for one level.
class ConveyorButton final : public Component {
public:
    CLASS_FIELDS(ConveyorButton, Component, level, button, selectedSprite, unselectedSprite);

    Event<ConveyorButton&> OnClick;

    int Level() const { return level; }
    void Selected();
    void Unselected();
    void Click() { OnClick(*this); }

private:
    void Awake() override { button->onClick += {this, &ConveyorButton::Click}; }

    int level = 0;
    Ref<Button> button;
    Ref<Sprite> selectedSprite, unselectedSprite;
};

/// A pet that a level brings.
class NewPetIcon final : public Component {
public:
    CLASS_FIELDS(NewPetIcon, Component, icon, background);

    void Initialize(PetType petType, Type type);

private:
    Ref<Image> icon, background;
};

/// A grade of egg that a level brings.
class NewEggIcon final : public Component {
public:
    CLASS_FIELDS(NewEggIcon, Component, icon, background, nameText);

    void Initialize(Type egg);

private:
    Ref<Image> icon, background;
    Ref<Text> nameText;
};

} // namespace Game::Scripts::UI::Window
