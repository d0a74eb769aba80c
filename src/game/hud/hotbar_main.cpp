/*
 * Builds one slot for each item that the hotbar service lists and keeps the pressed slot and the
 * service's selection in step. `Start` subscribes to the service and fills the strip; each later
 * update rebuilds it and selects the old position again a frame later. The strip is also tracked
 * by `BannerUtils` from `Start` until it is destroyed.
 */
#include "game/hud/hotbar_main.h"

#include "engine/core/log.h"
#include "game/hud/banner_utils.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::UI::Main {

void HotbarMain::RefreshHotbar() {
    // Read before the slots are cleared. Slot numbers start at 1, so 0 can stand for no selection.
    const int selectedIndex = _currentSlot ? _currentSlot->Index() : 0;

    _slots.Clear();
    for (const Ref<ItemConfig>& config : _hotbarService->GetAll()) {
        HotbarSlot& slot = _slots.Add(*slotTemplate, *parent);
        slot.SetItem(config);
        // The new slot is already counted, so the first one gets 1.
        slot.SetIndex(_slots.Count());
        slot.OnButtonClick += {this, &HotbarMain::HandleSlotClick};
    }
    Layout::Rebuild(layoutGroup->GetRectTransform());

    if (selectedIndex > 0) SelectSlotNextFrame(selectedIndex);
}

void HotbarMain::ShowFinger(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= _slots.Count()) {
        Log::Error("[HotbarMain] There is no slot {} for the tutorial finger.", slotIndex);
        return;
    }
    _slots[slotIndex].ShowFinger();
}

void HotbarMain::HandleSlotClick(HotbarSlot& slot) {
    for (const Ref<HotbarSlot>& each : _slots) each->UnSelected();

    // The slot in hand was pressed again. Its look was reset by the loop above, so only the
    // selection is left to clear.
    if (_currentSlot.Get() == &slot) {
        _currentSlot = nullptr;
        _hotbarService->ClearSelection();
        return;
    }
    _currentSlot = slot;
    slot.Selected();
    SoundsController::PlaySound("SFX_change_tool");
    _hotbarService->SelectItem(slot.Config());
}

void HotbarMain::Start() {
    _hotbarService->OnHotbarUpdated() += {this, &HotbarMain::RefreshHotbar};
    _hotbarService->OnShowTutorialFinger() += {this, &HotbarMain::ShowFinger};
    RefreshHotbar();
    BannerUtils::Track(GetComponent<RectTransform>(), GetComponentInParent<Canvas>());
}

void HotbarMain::OnDestroy() {
    BaseWindow::OnDestroy();
    BannerUtils::UnTrack(GetComponent<RectTransform>());
}

Task<> HotbarMain::SelectSlotNextFrame(int index) {
    co_await NextFrame();
    // The strip may have become shorter: position 5 is not selected again when 3 slots are left.
    if (index > _slots.Count()) co_return;

    if (_currentSlot) _currentSlot->UnSelected(); // It was pressed in the frame between.
    HotbarSlot& slot = _slots[index - 1];
    _currentSlot = slot;
    slot.Selected();
    _hotbarService->ClearSelection();
    _hotbarService->SelectItem(slot.Config());
}

} // namespace Game::Scripts::UI::Main
