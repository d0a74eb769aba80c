#pragma once

#include "engine/ui/layout_group.h"
#include "game/economy/hotbar_service.h"
#include "game/hud/hotbar_slot.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Window {

/// The inventory window's copy of the hotbar. Pressing any slot but the first takes it off.
class InventoryHotbarPanel final : public Component {
public:
    CLASS_FIELDS(InventoryHotbarPanel, Component, parent, slotTemplate, layoutGroup);

    void Construct(IHotbarService& hotbarService) { _hotbarService = hotbarService; }

    void RefreshHotbar();

private:
    void Start() override;
    void HandleSlotClick(HotbarSlot& slot);

    Ref<RectTransform> parent;
    Ref<Template> slotTemplate;
    Ref<LayoutGroup> layoutGroup;

    Ref<IHotbarService> _hotbarService;
    TemplateCopies<HotbarSlot> _slots;
};

} // namespace Game::Scripts::UI::Window
