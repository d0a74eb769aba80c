#pragma once

#include "engine/core/event.h"
#include "engine/inject/roles.h"
#include "game/progress/progress_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The player's settings. A change reaches the store with the next save of the progress.
class ISettingService {
public:
    virtual ~ISettingService() = default;

    /// In 0.1..1, whatever the saved game holds.
    virtual float GetSensitivity() const = 0;
    virtual float GetMusicVolume() const = 0;
    virtual float GetEffectVolume() const = 0;
    /// Clamped to 0.1..1.
    virtual void SetSensitivity(float value) = 0;
    /// The volumes are heard at once.
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetEffectVolume(float value) = 0;

    virtual Event<>& OnSettingUpdate() = 0;
    /// Raises `OnSettingUpdate`, for when the player has finished adjusting.
    virtual void SettingUpdate() = 0;
};

class SettingService final : public Object, public ISettingService, public IInitializable {
public:
    explicit SettingService(IPlayerProgressService& progressService);

    void Initialize() override;

    float GetSensitivity() const override;
    float GetMusicVolume() const override { return Saved().MusicVolume; }
    float GetEffectVolume() const override { return Saved().EffectVolume; }
    void SetSensitivity(float value) override;
    void SetMusicVolume(float value) override;
    void SetEffectVolume(float value) override;
    Event<>& OnSettingUpdate() override { return _onSettingUpdate; }
    void SettingUpdate() override { _onSettingUpdate(); }

private:
    SettingData& Saved() const { return *_progressService.Progress().SettingData; }

    IPlayerProgressService& _progressService;
    Event<> _onSettingUpdate;
};

} // namespace Game::Scripts::Infrastructure::Service
