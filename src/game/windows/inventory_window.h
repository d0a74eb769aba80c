#pragma once

#include <vector>

#include "game/windows/bookmark_panels.h"
#include "game/windows/inventory_hotbar_panel.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::UI::Window {

/// A tab and its page.
struct BookmarkPanel {
    Ref<Engine::Button> Button;
    Ref<BaseBookmarkPanel> Panel;
    RECORD_FIELDS(Button, Panel);
};

/// Chooses which eggs and pets stand on the hotbar. The HUD's strip is hidden meanwhile.
class InventoryWindow final : public BaseWindow {
public:
    CLASS_FIELDS(InventoryWindow, BaseWindow, selected, unSelected, inventoryHotbarPanel,
                 bookmarkPanels);

    void Construct(IWindowService& windowService) { _windowService = windowService; }

    void Show() override;
    void Hide() override;

private:
    void Start() override;
    /// `target` is one of `bookmarkPanels`.
    void SwitchPanel(const BookmarkPanel& target, bool sound);

    Ref<Sprite> selected, unSelected;
    Ref<InventoryHotbarPanel> inventoryHotbarPanel;
    std::vector<BookmarkPanel> bookmarkPanels;

    Ref<IWindowService> _windowService;
    const BookmarkPanel* _currentBookmarkPanel = nullptr;
};

} // namespace Game::Scripts::UI::Window
