/*
 * Checks timers that run on the real clock and outlast a quit, and the daily reward built on them.
 * Tests set a timer named T, let time pass with RunFor or Reboot, and count its completion
 * signals. The subscription belongs to one container, so a test that reboots must call Listen
 * again.
 */
#include "game/economy/daily_reward_service.h"
#include "game/services_test.h"

namespace Game::Scripts {
namespace {

using namespace std::chrono_literals;

struct TimeTrackTest : ServicesTest {
    void SetUp() override {
        Boot();
        Listen();
    }
    void Listen() {
        // The comparison adds 1 for T and 0 for other timers.
        Get<SignalBus>().Subscribe<TimeTrackCompletedSignal>(
            [this](const TimeTrackCompletedSignal& signal) { signals += signal.TimerName == "T"; });
    }
    static ITimeTrackService& Timers() { return Get<ITimeTrackService>(); }

    int signals = 0;
};

TEST_F(TimeTrackTest, ARestartedTimerSignalsOnceAtItsNewTime) {
    Timers().ResetTimer("T", 2s);
    RunFor(1);
    // The restart at second 1 moves the end from 2 to 3. InitOrAddTimer leaves a running timer
    // alone, so nothing has come by 2.8 and one signal by 5.8.
    Timers().RefreshTime("T", 2s);
    Timers().InitOrAddTimer("T", 2s, false);
    RunFor(1.8);
    EXPECT_EQ(signals, 0);
    RunFor(3);
    EXPECT_EQ(signals, 1);
}

TEST_F(TimeTrackTest, TheClockDecidesAndCountsWhileTheGameIsClosed) {
    // At scale 4, 1.5 seconds would be 6 of game time, well past the 2; silence shows that scaled
    // time is not used.
    Time::SetTimeScale(4);
    Timers().InitOrAddTimer("T", 2s, false);
    RunFor(1.5);
    EXPECT_EQ(signals, 0);

    Reboot(60);
    Listen();
    Timers().InitOrAddTimer("T", 2s, false);
    // No step lies between, so the signal comes from within InitOrAddTimer.
    EXPECT_EQ(signals, 1);
    EXPECT_GE(Timers().GetPassedTime("T"), 60s);
}

TEST_F(TimeTrackTest, AMissingTimerIsReportedAndNeverSignals) {
    Timers().ResetTimer("T", 1s);
    Timers().Remove("T");
    Timers().RefreshTime("T", 0s);
    EXPECT_FALSE(Timers().CheckCooldown("T", 0s));
    EXPECT_EQ(Timers().GetPassedTime("T"), 0s);
    RunFor(1.5);

    EXPECT_EQ(signals, 0);
    // One report for each of the three calls made after Remove.
    EXPECT_EQ(Logged("Error: Date 'T' does not exist in TimeTracks."), 3);
}

TEST_F(TimeTrackTest, TheDailyRewardIsReadyAtOnceAndThenEachDayOfACycleOfSix) {
    const auto makeService = [] {
        return DailyRewardService(Get<IPlayerProgressService>(), Get<IStaticDataService>(),
                                  Timers(), Get<ISaveLoadService>());
    };
    for (const int day : {1, 2, 3, 4, 5, 0}) {
        {
            // The inner scope ends this service before Reboot replaces the container that its
            // parts came from.
            DailyRewardService rewards = makeService();
            rewards.Initialize();
            EXPECT_TRUE(rewards.CheckRewardIsReady());
            rewards.AddDay();
            EXPECT_EQ(Stored().DailyRewardData->CountDay, day);
        }
        Reboot(23 * 3600);
        EXPECT_FALSE(makeService().CheckRewardIsReady());
        // 23 hours and this one make the full day, so the next pass finds the reward ready.
        Reboot(3600);
    }
}

} // namespace
} // namespace Game::Scripts
