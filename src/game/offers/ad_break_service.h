#pragma once

#include "engine/inject/roles.h"
#include "game/config/remote_config_service.h"
#include "game/progress/time_track_service.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Infrastructure::Service {

class IAdBreakService {
public:
    virtual ~IAdBreakService() = default;

    /// For the end of the overlay's countdown: darkens the screen for an interstitial, closes the
    /// overlay meanwhile and starts counting towards the next break.
    virtual void ShowAds() = 0;
};

/// Opens the advert-break overlay whenever the interval has passed and an interstitial is ready.
class AdBreakService final : public Object, public IAdBreakService, public IInitializable {
public:
    static constexpr const char* TimerName = "AdBreakTimer";

    AdBreakService(IRemoteConfigService& remoteConfigService, IStaticDataService& staticDataService,
                   ITimeTrackService& timeTrackService, IWindowService& windowService,
                   SignalBus& signalBus);

    void Initialize() override;
    void ShowAds() override;

private:
    void StartConfiguredInterval();
    void UpdateTimer();
    Task<> OnTimerCompleted(TimeTrackCompletedSignal signal);

    IRemoteConfigService& _remoteConfigService;
    IStaticDataService& _staticDataService;
    ITimeTrackService& _timeTrackService;
    IWindowService& _windowService;
    SignalBus& _signalBus;
    TimeSpan _interval{};
};

} // namespace Game::Scripts::Infrastructure::Service
