/*
 * Shows one tab's page at a time and trades places with the HUD window Main_Inventory, which is
 * hidden while this one is shown. Start wires the tab buttons and Show reopens the last tab or
 * else the first; both go through SwitchPanel, which remembers the choice as a pointer into
 * bookmarkPanels. That vector must therefore not grow or be reordered once Start has run.
 */
#include "game/windows/inventory_window.h"

#include "engine/core/log.h"
#include "game/sounds/sounds_controller.h"
#include "game/windows/button_face.h"

namespace Game::Scripts::UI::Window {

void InventoryWindow::Show() {
    BaseWindow::Show();
    if (bookmarkPanels.empty()) {
        Log::Error("[InventoryWindow] The template lists no tabs.");
    } else {
        SwitchPanel(_currentBookmarkPanel ? *_currentBookmarkPanel : bookmarkPanels.front(), false);
    }
    inventoryHotbarPanel->RefreshHotbar();
    _windowService->HideWindow(UIId::Main_Inventory);
}

void InventoryWindow::Hide() {
    BaseWindow::Hide();
    _windowService->ShowWindow(UIId::Main_Inventory);
}

void InventoryWindow::Start() {
    for (const BookmarkPanel& tab : bookmarkPanels)
        tab.Button->onClick += {this, [this, &tab] { SwitchPanel(tab, true); }};
}

void InventoryWindow::SwitchPanel(const BookmarkPanel& target, bool sound) {
    _currentBookmarkPanel = &target;
    for (const BookmarkPanel& tab : bookmarkPanels) {
        // Tabs are compared by address, so a copy of an element would match none and close every
        // page.
        const bool isOpen = &tab == &target;
        tab.Panel->GetGameObject().SetActive(isOpen);
        SetButtonFace(*tab.Button, isOpen ? selected : unSelected);
        if (isOpen) tab.Panel->UpdateUi();
    }
    if (sound) SoundsController::PlaySound("SFX_button_click");
}

} // namespace Game::Scripts::UI::Window
