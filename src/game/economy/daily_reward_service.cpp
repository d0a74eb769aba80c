/*
 * Moves a saved day counter through its cycle, paced by a named timer of the time service. The
 * timer's name and length are read from the config on each use, so the static data must be loaded
 * before the timer is touched. `CheckRewardIsReady` asks the timer, and `AddDay` advances the
 * counter and restarts it.
 */
#include "game/economy/daily_reward_service.h"

namespace Game::Scripts::Infrastructure::Service {

DailyRewardService::DailyRewardService(IPlayerProgressService& progressService,
                                       IStaticDataService& staticDataService,
                                       ITimeTrackService& timeTrackService,
                                       ISaveLoadService& saveLoadService)
    : _progressService(progressService),
      _staticDataService(staticDataService),
      _timeTrackService(timeTrackService),
      _saveLoadService(saveLoadService) {}

void DailyRewardService::Initialize() {
    // `GetDailyRewardConfig` answers null for both gaps, so the provider is tested first to name
    // the one that is absent.
    if (!_staticDataService.Configs()) throw MissingReference("Configs");
    if (!GetDailyRewardConfig()) throw MissingReference("DailyRewardConfig");
    EnsureTimer();
}

Ref<DailyRewardConfig> DailyRewardService::GetDailyRewardConfig() const {
    const Ref<ConfigsProvider> configs = _staticDataService.Configs();
    return configs ? configs->DailyRewardConfig : nullptr;
}

// The day moves on whether or not the timer has run out, so the caller asks `CheckRewardIsReady`
// first.
void DailyRewardService::AddDay() {
    EnsureTimer();
    // Days 0 to 4 go up by one. Day 5, or a larger saved value, goes back to 0.
    Saved().CountDay = GetCurrentDay() < lastDay ? GetCurrentDay() + 1 : 0;
    _timeTrackService.RefreshTime(TimerName(), Cooldown());
    _saveLoadService.SaveProgress();
}

bool DailyRewardService::CheckRewardIsReady() {
    EnsureTimer();
    return _timeTrackService.CheckCooldown(TimerName(), Cooldown());
}

TimeSpan DailyRewardService::GetPassedTime() {
    EnsureTimer();
    return _timeTrackService.GetPassedTime(TimerName());
}

void DailyRewardService::EnsureTimer() {
    _timeTrackService.InitOrAddTimer(TimerName(), Cooldown(), true);
}

} // namespace Game::Scripts::Infrastructure::Service
