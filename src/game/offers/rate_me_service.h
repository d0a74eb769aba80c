#pragma once

#include "engine/inject/roles.h"
#include "game/progress/save_load_service.h"
#include "game/progress/time_track_service.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Infrastructure::Service {

class IRateMeService {
public:
    virtual ~IRateMeService() = default;

    /// Records the rating and closes the window. More than three stars open the store page.
    virtual void RateDone(int star) = 0;
};

/// Opens the rate-me window three minutes into every run, until the player has rated.
class RateMeService final : public Object, public IRateMeService, public IInitializable {
public:
    static constexpr const char* TimerName = "RateMe";
    static constexpr const char* playMarketUrl =
        "market://details?id=com.glimmerwick_keeper.pet_garden";

    RateMeService(IPlayerProgressService& progressService, ISaveLoadService& saveLoadService,
                  ITimeTrackService& timeTrackService, IWindowService& windowService,
                  SignalBus& signalBus);

    void Initialize() override;
    void RateDone(int star) override;

private:
    static constexpr std::chrono::seconds _interval{180};

    void OnTimerCompleted(const TimeTrackCompletedSignal& signal);

    IPlayerProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    ITimeTrackService& _timeTrackService;
    IWindowService& _windowService;
    SignalBus& _signalBus;
};

} // namespace Game::Scripts::Infrastructure::Service
