/*
 * Adds unscaled frame time to the saved play time in whole seconds, and saves the progress about
 * every ten seconds.
 */
#include "game/progress/play_time_service.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {

PlayTimeService::PlayTimeService(IPlayerProgressService& progressService,
                                 ISaveLoadService& saveLoadService)
    : _progressService(progressService), _saveLoadService(saveLoadService) {}

void PlayTimeService::Tick() {
    _accumulatedTime += Time::UnscaledDeltaTime();
    _timeSinceLastSave += Time::UnscaledDeltaTime();

    if (const int seconds = FloorToInt(_accumulatedTime); seconds > 0) {
        // With 1.25 seconds accumulated, 1 is counted and 0.25 stays for later ticks. This comes
        // before the save below, so the save includes it.
        _progressService.Progress().GameData->PlayTime = SaturatingAdd(GetPlayTime(), seconds);
        _accumulatedTime -= static_cast<float>(seconds);
    }
    if (_timeSinceLastSave >= saveInterval) {
        // Set to zero, not reduced by the interval, so one very long frame causes a single save.
        _timeSinceLastSave = 0;
        _saveLoadService.SaveProgress();
    }
}

} // namespace Game::Scripts::Infrastructure::Service
