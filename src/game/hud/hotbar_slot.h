#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/economy/item_config.h"

namespace Game::Scripts::UI::Main {

/// One button of a hotbar. It is authored at twice its size, and shown at half scale.
class HotbarSlot final : public Component {
public:
    CLASS_FIELDS(HotbarSlot, Component, frame, background, icon, rareIcon, indexText, button,
                 finger, selected, unSelected);

    Event<HotbarSlot&> OnButtonClick;

    Ref<ItemConfig> Config() const { return _config; }
    void SetItem(Ref<ItemConfig> config);
    /// The number on the slot, from 1. That digit's key presses it too.
    int Index() const { return _index; }
    void SetIndex(int index);

    void Selected();
    void UnSelected();
    /// It can no longer be pressed.
    void Lock() { button->SetInteractable(false); }
    /// The tutorial's finger points at the slot until it is pressed.
    void ShowFinger();
    void Click();

private:
    void Awake() override;

    Ref<Image> frame, background, icon, rareIcon;
    Ref<Text> indexText;
    Ref<Button> button;
    Ref<GameObject> finger;
    Ref<Sprite> selected, unSelected;

    Ref<ItemConfig> _config;
    int _index = 0;
    bool _isFIngerShow = false;
};

} // namespace Game::Scripts::UI::Main
