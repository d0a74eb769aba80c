/*
 * Asks for a rating by way of a timer and a saved flag. Initialize starts the timer, its
 * completion opens the window, and RateDone sets the flag that keeps later runs from asking.
 */
#include "game/offers/rate_me_service.h"

#include "engine/device/application.h"

namespace Game::Scripts::Infrastructure::Service {

RateMeService::RateMeService(IPlayerProgressService& progressService,
                             ISaveLoadService& saveLoadService, ITimeTrackService& timeTrackService,
                             IWindowService& windowService, SignalBus& signalBus)
    : _progressService(progressService),
      _saveLoadService(saveLoadService),
      _timeTrackService(timeTrackService),
      _windowService(windowService),
      _signalBus(signalBus) {}

void RateMeService::Initialize() {
    // Once rated, the timer is neither reset nor listened to.
    if (_progressService.Progress().GameData->RateGame) return;

    _timeTrackService.ResetTimer(TimerName, _interval);
    _signalBus.Subscribe<TimeTrackCompletedSignal>({this, &RateMeService::OnTimerCompleted});
}

void RateMeService::RateDone(int star) {
    GameData& game = *_progressService.Progress().GameData;
    // Set for any number of stars, so a low rating also ends the asking.
    game.RateGame = true;
    game.RateGameStar = star;
    // Saved before the store page opens, as that can take the player out of the game.
    _saveLoadService.SaveProgress();

    if (star > 3) Application::OpenURL(playMarketUrl);
    _windowService.HideWindow(UIId::Window_RateMe);
}

void RateMeService::OnTimerCompleted(const TimeTrackCompletedSignal& signal) {
    if (signal.TimerName == TimerName) _windowService.CreateWindow(UIId::Window_RateMe);
}

} // namespace Game::Scripts::Infrastructure::Service
