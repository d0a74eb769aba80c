/*
 * Checks what the headless host delivers to components and carries from one run to the next:
 * application events, the wall clock and the random seed. Restart ends the current run and begins
 * another, and preferences written in the first can be read in the second.
 */
#include "host/headless/headless_host.h"

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace Host {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Notes each application event in the preference store, as a game saves on them.
class Diary final : public Component {
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    static void Note(const std::string& event) {
        // Appending keeps both order and repeats visible, so an event sent twice would show.
        PlayerPrefs::SetString("diary", PlayerPrefs::GetString("diary") + event + ";");
    }
};

using HeadlessHostTest = EngineTest;

TEST_F(HeadlessHostTest, WhatComponentsSaveOnPauseAndQuitReachesTheDisk) {
    GameObject::Create("Diary")->AddComponent<Diary>();
    Step();
    GetHost().SetPaused(true);
    // Pausing again while paused sends nothing.
    GetHost().SetPaused(true);
    // The file is read while the host is still paused, so the save cannot have waited for the
    // quit.
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), HasSubstr("\"blur;pause;\""));

    GetHost().SetPaused(false);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("diary"), "blur;pause;focus;resume;quit;destroy;");
}

TEST_F(HeadlessHostTest, WallTimeFollowsTheFramesExactlyAndGoesOnBetweenRuns) {
    const TimeSpan start = Clock::SinceUnixEpoch();
    Time::SetTimeScale(0);
    Step(600);
    // 600 frames make exactly 10 s, a sixtieth of a second each, with no rounding drift and
    // despite the time scale of 0.
    EXPECT_EQ(Clock::SinceUnixEpoch() - start, std::chrono::seconds(10));

    // The argument is the seconds that pass between the runs: 10 + 3600 = 3610.
    Restart(3600);
    EXPECT_EQ(Clock::SinceUnixEpoch() - start, std::chrono::seconds(3610));
}

TEST_F(HeadlessHostTest, TheSeedDecidesTheRandomNumbers) {
    const auto firstDraw = [this](uint64_t seed) {
        // The seed takes effect at the restart, so the draw is made just after it.
        options.seed = seed;
        Restart();
        return Random::Range(0, 1'000'000'000);
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

} // namespace
} // namespace Host
