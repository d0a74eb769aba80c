/*
 * Tests how a pause is entered, held and left, and which input is reported meanwhile. A pause can
 * come from the host, when the player leaves the application, or from SetPause and TogglePause;
 * one made by hand outranks the host's. While it lasts, the time scale and the tweens are held
 * still. The key and orientation tests cover listeners that work only under certain conditions.
 */
#include "qor/core/pause_manager.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/tween/tweens.h"
#include "qor/core/ads_interop.h"
#include "qor/core/core_fixture.h"
#include "qor/core/key_listener.h"
#include "qor/core/orientation_monitor.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {
namespace {

using PauseTest = CoreTest;

TEST_F(PauseTest, FollowsTheSystemUnlessPausedByHandOrShowingAnAdvert) {
    std::vector<bool> heard;
    PauseManager::OnPause() += [&](bool paused) { heard.push_back(paused); };
    const auto leaveAndReturn = [this] {
        GetHost().SetPaused(true);
        GetHost().SetPaused(false);
    };

    leaveAndReturn();
    EXPECT_EQ(std::exchange(heard, {}), (std::vector{true, false}));

    // The pause by hand is heard once as true. Leaving and returning then adds nothing, and the
    // toggle gives the false, so heard holds two entries rather than four.
    PauseManager::SetPause(true);
    leaveAndReturn();
    EXPECT_EQ(Time::TimeScale(), 0);
    PauseManager::TogglePause();
    EXPECT_EQ(std::exchange(heard, {}), (std::vector{true, false}));

    AdsInterop::SetFullscreenAdVisible(true);
    leaveAndReturn();
    EXPECT_TRUE(heard.empty());
}

TEST_F(PauseTest, KeepsTimeAndTweensStillAndResumesOnlyWhatItPaused) {
    const Object owner;
    const Tween playing = Tweens::Sequence(owner).AppendInterval(9);
    const Tween held = Tweens::Sequence(owner).AppendInterval(9);
    held.Pause();

    PauseManager::SetPause(true);
    // Other code may set the scale during a pause; within the following steps it is back at 0.
    Time::SetTimeScale(1);
    Step(3);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(playing.IsPaused());

    PauseManager::SetPause(false);
    Step(3);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(playing.IsPaused());
    // A tween its owner had paused beforehand must stay paused, so resuming cannot simply restart
    // whatever is found paused.
    EXPECT_TRUE(held.IsPaused());
}

TEST_F(PauseTest, WithStaticStartUpOffTheSystemIsNotFollowed) {
    RestartWithSettings(R"("static_awake_initialization": false)");
    GetHost().SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    ExpectError("by Qor Settings.");
}

TEST_F(PauseTest, WatchedKeysAreReportedExceptDuringATransition) {
    const Action<Key> listener = [this](Key key) { calls.push_back(EnumName(key)); };
    KeyListener::AddKey(Key::F1, listener);
    // Escape is reported without having been added, F1 because of AddKey, and F2 not at all.
    for (const Key key : {Key::Escape, Key::F1, Key::F2}) Hit(key);

    SceneLoaderBase::SwitchToScene("Shop");
    Hit(Key::Escape);
    EXPECT_EQ(calls, (Calls{"Escape", "F1"}));

    KeyListener::OnKeyPressed() -= listener;
    // Once its last listener has gone, the component switches itself off.
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());
}

TEST_F(PauseTest, TurnsAreReportedOnlyWhereTheScreenMayTurn) {
    // With no turning allowed yet, this subscription creates no monitor and is never called, even
    // after the orientations change below.
    OrientationMonitor::OnOrientationChanged() += Note("locked");
    EXPECT_FALSE(OrientationMonitor::Instance());

    ScreenState& screen = Static<ScreenState>();
    screen.allowedOrientations.insert(ScreenOrientation::Portrait);
    OrientationMonitor::OnOrientationChanged() += Note("turned");
    std::swap(screen.width, screen.height);
    Step(3);

    EXPECT_EQ(calls, Calls{"turned"});
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

} // namespace
} // namespace Qor
