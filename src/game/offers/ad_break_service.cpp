#include "game/offers/ad_break_service.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/facades/scene_loader.h"
#include "qor/ads/ads_manager.h"

namespace Game::Scripts::Infrastructure::Service {

AdBreakService::AdBreakService(IRemoteConfigService& remoteConfigService,
                               IStaticDataService& staticDataService,
                               ITimeTrackService& timeTrackService, IWindowService& windowService,
                               SignalBus& signalBus)
    : _remoteConfigService(remoteConfigService),
      _staticDataService(staticDataService),
      _timeTrackService(timeTrackService),
      _windowService(windowService),
      _signalBus(signalBus) {}

void AdBreakService::Initialize() {
    _remoteConfigService.OnConfigUpdate() += {this, &AdBreakService::UpdateTimer};
    // Listening starts afterwards, so an interval of zero means no breaks rather than endless ones.
    StartConfiguredInterval();
    _signalBus.Subscribe<TimeTrackCompletedSignal>({this, &AdBreakService::OnTimerCompleted});
    Log::Info("[AdBreak] Initialize {0}", Format::Span(_interval));
}

void AdBreakService::ShowAds() {
    const auto endBreak = [this] {
        _timeTrackService.ResetTimer(TimerName, _interval);
        _windowService.HideWindow(UIId::Overlay_AdBreak);
    };
    SceneLoader::SimulateTransition(Action<>(this, endBreak), true, 1.0f);
}

void AdBreakService::StartConfiguredInterval() {
    _interval = std::chrono::seconds(_staticDataService.Configs()->AdBreakConfig->AdRefreshTime);
    _timeTrackService.ResetTimer(TimerName, _interval);
}

void AdBreakService::UpdateTimer() {
    StartConfiguredInterval();
    Log::Info("[AdBreak] UpdateTimer {0}", Format::Span(_interval));
}

Task<> AdBreakService::OnTimerCompleted(TimeTrackCompletedSignal signal) {
    if (signal.TimerName != TimerName) co_return;

    // Logged as it begins, and by the line after it as it ends: without adverts the wait can
    // last the whole run, and a line a second would push everything else out of the log.
    int waited = 0;
    while (!AdsManager::IsAdReady(AdType::Interstitial)) {
        if (++waited == 1)
            Log::Info("[AdBreakService] Реклама ещё не готова, жду... {0} сек.", waited);
        co_await WaitForSecondsRealtime(1);
    }
    Log::Info("[AdBreakService] Реклама готова после {0} сек. Показываю панель.", waited);
    co_await _windowService.CreateWindow(UIId::Overlay_AdBreak);
}

} // namespace Game::Scripts::Infrastructure::Service
