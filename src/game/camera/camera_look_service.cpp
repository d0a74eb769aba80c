/*
 * Chooses each frame whether the mouse or the fingers turn the camera. Initialize builds both
 * sources from the config and must run before the configured values count. UpdateInput then
 * refreshes them and points _active at the one that the getters answer from.
 */
#include "game/camera/camera_look_service.h"

#include "engine/device/application.h"
#include "engine/input/input.h"

namespace Game::Scripts::Cameras {

AdaptiveCameraLookService::AdaptiveCameraLookService(IStaticDataService& staticDataService,
                                                     ISettingService& settingService)
    : _staticDataService(staticDataService), _settingService(settingService) {}

void AdaptiveCameraLookService::Initialize() {
    const CameraLookConfig& config = *_staticDataService.Configs()->CameraLookConfig;
    _standalone = StandaloneLookSource(config.Standalone);
    _mobile = MobileLookSource(config.Mobile);
    if (Application::IsMobilePlatform()) _active = &_mobile;

    _settingService.OnSettingUpdate() += {this, &AdaptiveCameraLookService::ApplySensitivity};
    // The sources assigned above start with a sensitivity of 1, so the setting is applied now and
    // not only at its next change.
    ApplySensitivity();
}

void AdaptiveCameraLookService::UpdateInput() {
    // Both are updated, whichever is active, so that neither holds an outdated drag when it takes
    // over.
    _standalone.Update();
    _mobile.Update();

    const bool fingerIsDown = !Input::Touches().empty() && Input::Touches().front().isHeld;
    // IsDragging covers a second finger that still drags after the first in the list was lifted.
    const bool byTouch = fingerIsDown || Application::IsMobilePlatform() || _mobile.IsDragging();
    _active = byTouch ? static_cast<ILookSource*>(&_mobile) : &_standalone;
}

void AdaptiveCameraLookService::ApplySensitivity() {
    _standalone.SetSensitivity(_settingService.GetSensitivity());
    _mobile.SetSensitivity(_settingService.GetSensitivity());
}

} // namespace Game::Scripts::Cameras
