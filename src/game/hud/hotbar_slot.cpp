/*
 * Shows one item in a slot and passes presses on through `OnButtonClick`. The slot changes only
 * its own look; its owner decides which one is selected and calls `Selected` or `UnSelected`.
 */
#include "game/hud/hotbar_slot.h"

#include "game/hud/key_shortcut.h"
#include "game/toolbox/icon_provide.h"

namespace Game::Scripts::UI::Main {

void HotbarSlot::SetItem(Ref<ItemConfig> config) {
    _config = config;
    icon->SetSprite(config->Icon);
    switch (config->ItemType) {
        case ItemType::Pet:
            rareIcon->SetSprite(IconProvide::GetRareSprite(config->PetProperties.Rare));
            break;
        case ItemType::Egg:
            rareIcon->SetSprite(IconProvide::GetRareSprite(config->EggProperties.Rare));
            break;
        case ItemType::Tools: rareIcon->SetEnabled(false); break;
    }
}

void HotbarSlot::SetIndex(int index) {
    _index = index;
    indexText->SetText(std::to_string(index));
    GetGameObject().SetName(fmt::format("Slot{}", index));
    // Slot 3 parses "Digit3". A number for which there is no such key gives `Key::None`. A slot
    // without a `KeyShortcut` is simply not tied to a key.
    if (const auto shortcut = GetComponent<KeyShortcut>())
        shortcut->key = ParseEnum<Key>(fmt::format("Digit{}", index)).value_or(Key::None);
}

void HotbarSlot::Selected() {
    background->SetSprite(selected);
    frame->SetEnabled(true);
    // A fifth larger than the 0.5 of an unselected slot.
    GetTransform().SetLocalScale(Vector3(0.6f));
}

void HotbarSlot::UnSelected() {
    background->SetSprite(unSelected);
    frame->SetEnabled(false);
    GetTransform().SetLocalScale(Vector3(0.5f));
}

void HotbarSlot::ShowFinger() {
    _isFIngerShow = true;
    finger->SetActive(true);
}

void HotbarSlot::Click() {
    // Hidden before the event, so listeners find the finger already gone.
    if (_isFIngerShow) finger->SetActive(false);
    OnButtonClick(*this);
}

void HotbarSlot::Awake() {
    button->onClick += {this, &HotbarSlot::Click};
}

} // namespace Game::Scripts::UI::Main
