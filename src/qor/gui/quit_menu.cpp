/*
 * Turns the back key into a toggle for the quit dialog: the key handler is registered while the
 * component is enabled, and `_panel` decides between opening and closing.
 */
#include "qor/gui/quit_menu.h"

#include "engine/device/application.h"
#include "qor/core/key_listener.h"
#include "qor/localization/localization_manager.h"

namespace Qor {

void QuitMenu::ShowQuitDialogue() {
    if (_panel) return _panel->HideMessage();
    const std::string message = LocalizationManager::GetString(localizationKey, defaultMessage);
    _panel = WarningPanel::Show(message, false, true)
                 .OnAccept(&Application::Quit, false)
                 .OnCancel(nullptr, true)
                 .OnFadeClick(nullptr, true);
}

void QuitMenu::ShowQuitDialogue(Key key) {
    if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::HideDialogue() {
    // Cleared first, so IsShown turns false at once and a second call does nothing.
    if (const auto panel = std::exchange(_panel, nullptr)) panel->HideMessage();
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Key::Escape, KeyHandler());
}

void QuitMenu::OnDisable() {
    KeyListener::OnKeyPressed() -= KeyHandler();
}

Action<Key> QuitMenu::KeyHandler() {
    // The cast picks the overload that takes a key; adding and removing both build the handler
    // here so that they match.
    return {this, static_cast<void (QuitMenu::*)(Key)>(&QuitMenu::ShowQuitDialogue)};
}

} // namespace Qor
