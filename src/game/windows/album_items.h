#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::UI::Window {

/// Shows a picture in colour once it has been found; until then as a silhouette under a mark.
void ShowAsFound(Image& icon, Image& notFoundIcon, bool found);

/// The album's button for one grade of egg.
class AlbumEgg final : public Component {
public:
    CLASS_FIELDS(AlbumEgg, Component, button, icon, notFoundIcon, frame, background, nameText);

    Event<AlbumEgg&> OnClick;

    void Initialize(Infrastructure::Data::Type type);
    Infrastructure::Data::Type Type() const { return _type; }
    void Collected(bool collected);
    void Selected() { frame->SetEnabled(true); }
    void Unselected() { frame->SetEnabled(false); }
    void Click() { OnClick(*this); }

private:
    void Awake() override { button->onClick += {this, &AlbumEgg::Click}; }

    Ref<Button> button;
    Ref<Image> icon, notFoundIcon, frame, background;
    Ref<Text> nameText;

    Infrastructure::Data::Type _type{};
};

/// The album's picture of one pet.
class AlbumPet final : public Component {
public:
    CLASS_FIELDS(AlbumPet, Component, background, icon, notFoundIcon);

    void Initialize(Infrastructure::Data::PetType petType, Type type);
    Infrastructure::Data::PetType PetType() const { return _petType; }
    void Collected(bool collected) { ShowAsFound(*icon, *notFoundIcon, collected); }

private:
    Ref<Image> background, icon, notFoundIcon;

    Infrastructure::Data::PetType _petType{};
};

/// The album's button for one rarity.
class RareButton final : public Component {
public:
    CLASS_FIELDS(RareButton, Component, rare, button, selected, unselected);

    Event<RareButton&> OnClick;

    Infrastructure::Data::Rare Rare() const { return rare; }
    void Selected();
    void Unselected();
    void Click() { OnClick(*this); }

private:
    void Start() override { button->onClick += {this, &RareButton::Click}; }

    Infrastructure::Data::Rare rare{};
    Ref<Button> button;
    Ref<Sprite> selected, unselected;
};

} // namespace Game::Scripts::UI::Window
