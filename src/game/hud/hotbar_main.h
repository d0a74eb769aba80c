#pragma once

#include "engine/async/task.h"
#include "engine/ui/layout_group.h"
#include "game/economy/hotbar_service.h"
#include "game/hud/hotbar_slot.h"
#include "game/windows/base_window.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Main {

/// The hotbar strip. Pressing a slot takes its item in hand, and pressing it again puts it away.
class HotbarMain final : public BaseWindow {
public:
    CLASS_FIELDS(HotbarMain, BaseWindow, layoutGroup, parent, slotTemplate);

    void Construct(IHotbarService& hotbarService) { _hotbarService = hotbarService; }

    /// Makes the slots anew. The selected position stays selected, whatever now stands there.
    void RefreshHotbar();
    /// `slotIndex` counts from 0. One beyond the strip is logged as an error.
    void ShowFinger(int slotIndex);
    void HandleSlotClick(HotbarSlot& slot);

private:
    void Start() override;
    void OnDestroy() override;
    /// A task, because the inventory window changes the hotbar while the strip is switched off.
    Task<> SelectSlotNextFrame(int index);

    Ref<LayoutGroup> layoutGroup;
    Ref<RectTransform> parent;
    Ref<Template> slotTemplate;

    Ref<IHotbarService> _hotbarService;
    TemplateCopies<HotbarSlot> _slots;
    Ref<HotbarSlot> _currentSlot;
};

} // namespace Game::Scripts::UI::Main
