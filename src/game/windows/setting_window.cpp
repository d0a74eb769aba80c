/*
 * Ties three sliders to the setting service for as long as the window is shown. Each change goes
 * straight to the service, and Hide ends with one SettingUpdate after the handlers are gone.
 */
#include "game/windows/setting_window.h"

namespace Game::Scripts::UI::Window {

void SettingWindow::Show() {
    BaseWindow::Show();
    Disconnect(); // It may have been showing already.
    // The sliders are filled while no handler is attached, so the stored values are not sent back
    // as if the player had dragged them.
    UpdateUi();
    Connect();
}

void SettingWindow::Hide() {
    Disconnect();
    _settingService->SettingUpdate();
    BaseWindow::Hide();
}

void SettingWindow::UpdateUi() {
    sensitivity->SetValue(_settingService->GetSensitivity());
    music->SetValue(_settingService->GetMusicVolume());
    effect->SetValue(_settingService->GetEffectVolume());
}

void SettingWindow::Connect() {
    sensitivity->onValueChanged += {this, &SettingWindow::OnSensitivityChanged};
    music->onValueChanged += {this, &SettingWindow::OnMusicChanged};
    effect->onValueChanged += {this, &SettingWindow::OnEffectChanged};
}

void SettingWindow::Disconnect() {
    sensitivity->onValueChanged -= {this, &SettingWindow::OnSensitivityChanged};
    music->onValueChanged -= {this, &SettingWindow::OnMusicChanged};
    effect->onValueChanged -= {this, &SettingWindow::OnEffectChanged};
}

} // namespace Game::Scripts::UI::Window
