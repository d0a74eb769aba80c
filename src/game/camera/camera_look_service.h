#pragma once

#include "engine/inject/roles.h"
#include "game/camera/look_sources.h"
#include "game/config/static_data_service.h"
#include "game/progress/setting_service.h"

namespace Game::Scripts::Cameras {

/// The player's wish to turn the camera, as of the last `UpdateInput`.
class ICameraLookService {
public:
    virtual ~ICameraLookService() = default;

    /// Both this and the speed carry the sensitivity setting.
    virtual Vector2 LookDelta() const = 0;
    virtual bool IsDragging() const = 0;
    virtual float RotationSpeed() const = 0;
    /// To be called once a frame.
    virtual void UpdateInput() = 0;
};

/// Answers for the fingers on a phone or while one is down, and otherwise for the mouse.
class AdaptiveCameraLookService final : public Object,
                                        public ICameraLookService,
                                        public IInitializable,
                                        public ITickable {
public:
    AdaptiveCameraLookService(IStaticDataService& staticDataService,
                              ISettingService& settingService);

    void Initialize() override;
    /// The camera asks for its input itself, after the frame's updates.
    void Tick() override {}

    Vector2 LookDelta() const override { return _active->LookDelta(); }
    bool IsDragging() const override { return _active->IsDragging(); }
    float RotationSpeed() const override { return _active->RotationSpeed(); }
    void UpdateInput() override;

private:
    void ApplySensitivity();

    IStaticDataService& _staticDataService;
    ISettingService& _settingService;
    StandaloneLookSource _standalone;
    MobileLookSource _mobile;
    ILookSource* _active = &_standalone;
};

} // namespace Game::Scripts::Cameras
