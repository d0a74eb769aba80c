#pragma once

#include "engine/inject/roles.h"
#include "game/progress/save_load_service.h"

namespace Game::Scripts::Infrastructure::Service {

class IPlayTimeService {
public:
    virtual ~IPlayTimeService() = default;

    /// Whole seconds that the game has run, over all runs, pauses included.
    virtual int GetPlayTime() const = 0;
};

/// Counts the play time, and is the periodic save that catches changes nobody else saves.
class PlayTimeService final : public Object, public IPlayTimeService, public ITickable {
public:
    PlayTimeService(IPlayerProgressService& progressService, ISaveLoadService& saveLoadService);

    void Tick() override;

    int GetPlayTime() const override { return _progressService.Progress().GameData->PlayTime; }
    std::int64_t TotalSeconds() const { return GetPlayTime(); }

private:
    static constexpr float saveInterval = 10;

    IPlayerProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    float _accumulatedTime = 0; ///< The part of a second that is not counted yet.
    float _timeSinceLastSave = 0;
};

} // namespace Game::Scripts::Infrastructure::Service
