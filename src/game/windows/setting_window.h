#pragma once

#include "engine/ui/slider.h"
#include "game/progress/setting_service.h"
#include "game/windows/base_window.h"

namespace Game::Scripts::UI::Window {

/// Sliders for the camera's sensitivity and the two volumes. Each takes effect as it is dragged.
class SettingWindow final : public BaseWindow {
public:
    CLASS_FIELDS(SettingWindow, BaseWindow, sensitivity, music, effect);

    void Construct(ISettingService& settingService) { _settingService = settingService; }

    void Show() override;
    void Hide() override;

private:
    void UpdateUi();
    void Connect();
    void Disconnect();
    void OnSensitivityChanged(float value) { _settingService->SetSensitivity(value); }
    void OnMusicChanged(float value) { _settingService->SetMusicVolume(value); }
    void OnEffectChanged(float value) { _settingService->SetEffectVolume(value); }

    Ref<Slider> sensitivity, music, effect;

    Ref<ISettingService> _settingService;
};

} // namespace Game::Scripts::UI::Window
