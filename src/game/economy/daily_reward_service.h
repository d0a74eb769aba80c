#pragma once

#include "engine/inject/roles.h"
#include "game/config/static_data_service.h"
#include "game/economy/daily_reward_config.h"
#include "game/progress/save_load_service.h"
#include "game/progress/time_track_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// A six-day cycle of rewards on a persistent timer. The first reward is ready at once.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    /// None until the static data is loaded.
    virtual Ref<DailyRewardConfig> GetDailyRewardConfig() const = 0;
    /// From 0 to 5.
    virtual int GetCurrentDay() const = 0;
    /// Moves on to the next day and restarts the timer. Handing out the reward is the caller's job.
    virtual void AddDay() = 0;
    virtual bool CheckRewardIsReady() = 0;
    virtual TimeSpan GetPassedTime() = 0;
};

/// The game shows no daily rewards, so it is not bound. Binding it is all that it takes.
class DailyRewardService final : public Object, public IDailyRewardService, public IInitializable {
public:
    DailyRewardService(IPlayerProgressService& progressService,
                       IStaticDataService& staticDataService, ITimeTrackService& timeTrackService,
                       ISaveLoadService& saveLoadService);

    void Initialize() override;

    Ref<DailyRewardConfig> GetDailyRewardConfig() const override;
    int GetCurrentDay() const override { return Saved().CountDay; }
    void AddDay() override;
    bool CheckRewardIsReady() override;
    TimeSpan GetPassedTime() override;

private:
    static constexpr int lastDay = 5;

    DailyRewardData& Saved() const { return *_progressService.Progress().DailyRewardData; }
    const std::string& TimerName() const { return GetDailyRewardConfig()->TimerName; }
    TimeSpan Cooldown() const { return FromSeconds(GetDailyRewardConfig()->RefreshTime * 3600.0); }
    void EnsureTimer();

    IPlayerProgressService& _progressService;
    IStaticDataService& _staticDataService;
    ITimeTrackService& _timeTrackService;
    ISaveLoadService& _saveLoadService;
};

} // namespace Game::Scripts::Infrastructure::Service
