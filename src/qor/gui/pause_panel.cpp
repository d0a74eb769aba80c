/*
 * Ties a dialogue panel to the global pause state. The input handlers here do not open or close
 * the panel themselves: the back key, a blocker tap and a move to the background change
 * PauseManager, whose event then reaches OnPause and ShowPannel.
 */
#include "qor/gui/pause_panel.h"

#include "engine/device/screen.h"
#include "qor/core/ads_interop.h"
#include "qor/core/key_listener.h"
#include "qor/core/pause_manager.h"

namespace Qor {

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    KeepScreenAwake(param);
}

void PausePanel::Start() {
    // Enabled during a pause, it has opened already; closing it would leave a paused game
    // with nothing to tap.
    if (!isVisible()) DialoguePanel::Start();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports later changes, so a pause already in force is picked up by hand.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause() += {this, &PausePanel::OnPause};
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause() -= {this, &PausePanel::OnPause};
    // Comes after unsubscribing, so OnPause does not react; the sleep timeout is restored
    // separately below if the panel is still visible.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
    if (isVisible()) KeepScreenAwake(false);
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::OnKey(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::KeepScreenAwake(bool awake) {
    // Read once, before the first override, so that the panel's own NeverSleep is not later taken
    // for the default.
    if (!_defaultSleepTimeout) _defaultSleepTimeout = Screen::SleepTimeout();
    if (_defaultSleepTimeout == Screen::NeverSleep) return;
    Screen::SetSleepTimeout(awake ? Screen::NeverSleep : *_defaultSleepTimeout);
}

} // namespace Qor
