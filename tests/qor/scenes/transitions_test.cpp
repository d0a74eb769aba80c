/*
 * Runs scene transitions from request to finish and checks which scene is active, how far the
 * screen is covered and what the loader reports. A transition covers the screen, changes the scene
 * behind the cover and uncovers it again, and the loader admits one at a time. The tests hook into
 * the loader's and the scene manager's events, or hold, stop and break a transition midway, and
 * then make sure that the loader is free for the next one.
 */
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "qor/core/ads_interop.h"
#include "qor/core/settings.h"
#include "qor/gui/warning_panel.h"
#include "qor/scenes/scene_fixture.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using TransitionTest = SceneTest;

TEST_F(TransitionTest, TheStartSceneLeadsToTheFirstSceneAndNoOtherDoes) {
    Step(5);
    EXPECT_FALSE(Loader::IsLoadingLevel());

    // The scene that the game starts in decides: from Home nothing is loaded in five frames, while
    // InitScene asks for MainMenu within one.
    options.firstScene = "InitScene";
    Restart();
    EXPECT_TRUE(Loader::IsSceneActive("none"));
    Step();
    EXPECT_EQ(Loader::GetTargetSceneName(), "MainMenu");
    Finish();
    EXPECT_EQ(Current(), "MainMenu");
}

TEST_F(TransitionTest, TheSceneChangesBehindTheCoverEvenWhileTimeIsStopped) {
    Loader::OnScreenObscured() +=
        [this] { calls.push_back(fmt::format("{} {}", Current(), Cover())); };
    SceneManager::OnActiveSceneChanged() += [this](const auto&, const auto&) {
        calls.push_back(fmt::format("{} {}", Current(), Cover()));
    };
    // The fade must not depend on scaled time, or a paused game would stay on the old scene.
    Time::SetTimeScale(0);
    Loader::SwitchToScene("Shop");
    RunFor(0.25);
    EXPECT_NEAR(Cover(), 0.5f, 0.1f);
    Finish();

    // Each entry is the active scene and the cover. The obscured event still sees Home, the scene
    // event already sees Shop, and both see a full cover of 1.
    EXPECT_EQ(calls, (Calls{"Home 1", "Shop 1"}));
    EXPECT_THAT(progress, ElementsAre(0.01f, 0.05f, FloatEq(0.95f), 1));
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Home");
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(TransitionTest, OnlyOneValidTransitionIsAdmitted) {
    EXPECT_FALSE(Loader::SwitchToScene("None"));
    EXPECT_FALSE(Loader::SwitchViaEmpty(""));
    Loader::SetTargetScene("Shop");

    const auto running = Loader::SwitchToScene("Shop", TransitionMethod::None, 9);
    // A request during a transition starts nothing: it returns the one that is running and logs an
    // error, and Offer is dropped.
    EXPECT_EQ(Loader::SwitchToScene("Offer"), running);
    Step(6);
    EXPECT_EQ(Current(), "Shop");
    EXPECT_EQ(Cover(), 0);
    // A finished transition cannot be applied a second time.
    EXPECT_FALSE(Loader::ApplyTransition(running));

    ExpectError("Switch to Null scene is impossible!");
    ExpectError("You can set the target scene only");
    ExpectError("There is still a transition");
    ExpectError("cannot be reused");
}

TEST_F(TransitionTest, ACallerCanHoldTheCoverUp) {
    // The three seconds count as time under the cover here: it is still full at 2.9 s, and the
    // loader is free by 3.1 s.
    Loader::SwitchToScene("Shop", 0)->AnimationDuration(3);
    RunFor(2.9);
    EXPECT_EQ(Cover(), 1);
    RunFor(0.2);
    EXPECT_FALSE(Loader::IsLoadingLevel());

    const auto held = Loader::SwitchToScene("Home");
    // Until activation is allowed the old scene stays, however long that takes.
    held->AllowSceneActivation(false);
    RunFor(3);
    EXPECT_EQ(Current(), "Shop");
    held->AllowSceneActivation();
    Finish();
    EXPECT_EQ(Current(), "Home");
}

TEST_F(TransitionTest, AMissingTargetFallsBackAndTwoMissingScenesFreeTheLoader) {
    AllowError("There is no scene");
    Loader::SwitchToScene("Lost");
    Finish();
    EXPECT_EQ(Current(), "MainMenu");

    // Now the scene to fall back on is missing as well, so a warning panel with a picture is shown
    // in place of a scene.
    QorSettings::settings().first_scene_name = "Gone";
    Loader::SwitchToScene("Lost");
    Finish();
    EXPECT_TRUE(FindObject("WarningPanel/Picture")->GetComponent<Image>()->GetSprite());
    ExpectError("First scene Gone are not found.");

    // After both failures the loader must accept a new request.
    Loader::SwitchToScene("Shop");
    Finish();
    EXPECT_EQ(Current(), "Shop");
}

TEST_F(TransitionTest, ViaEmptyLeavesTheOldSceneBeforeItLoadsTheNew) {
    SceneManager::OnActiveSceneChanged() +=
        [this](const std::string&, const std::string& to) { calls.push_back(to); };
    Loader::SwitchViaEmpty("Shop");
    Finish();

    EXPECT_EQ(calls, (Calls{"None", "Shop"}));
    // The progress falls from 0.01 to 0 and reports 1 twice, so a listener cannot count on values
    // that only rise.
    EXPECT_THAT(progress, ElementsAre(0.01f, 0, FloatEq(0.45f), 0.6f, 1, 1));
}

TEST_F(TransitionTest, ASimulationWaitsForItsAdvertAndThenReportsWithTheLoaderFree) {
    const auto showAd = [] { AdsInterop::SetFullscreenAdVisible(true); };
    // The entry is written when the simulation reports: "false true" means that the loader is
    // already free while the screen is still covered.
    Loader::SimulateTransition(
        [this] { calls.push_back(fmt::format("{} {}", Loader::IsLoadingLevel(), Cover() > 0.9f)); },
        showAd);
    RunFor(3);
    EXPECT_TRUE(calls.empty());
    AdsInterop::SetFullscreenAdVisible(false);
    Finish();
    EXPECT_EQ(calls, Calls{"false true"});
    EXPECT_EQ(Current(), "Home");

    showAd();
    // An advert is already visible, so the action that would show one is not called: calls keeps
    // its single entry. The throwing callback ends as a logged error.
    Loader::SimulateTransition(&Fail, Note("a second advert"));
    Finish();
    EXPECT_EQ(calls.size(), 1);
    ExpectError("On Screen Changed");
}

TEST_F(TransitionTest, StopEndsATransitionInAnyStateAndTheNextOneStillRuns) {
    // The stops fall before the first frame, after 10 frames and after 32, so that they meet the
    // transition in different states.
    for (const int frames : {0, 10, 32}) {
        Loader::SwitchToScene("Shop")->AnimationDuration(1);
        Step(frames);
        const bool loading = !progress.empty();
        TransitionHandler::Stop();
        EXPECT_FALSE(Loader::IsLoadingLevel());
        EXPECT_EQ(Cover(), 0);
        // Two more seconds give a leftover fade the time to show itself, and the cover must stay
        // at 0.
        RunFor(2);
        EXPECT_EQ(Cover(), 0);
        // If no progress had been reported by the stop, the scene must not change afterwards. Once
        // loading has begun, either scene is accepted.
        EXPECT_TRUE(loading || Current() == "Home");
    }

    // Here the stop meets a transition that waits for permission, which must not keep Offer from
    // loading.
    Loader::SwitchToScene("Shop")->AllowSceneActivation(false);
    RunFor(1);
    TransitionHandler::Stop();
    Loader::SwitchToScene("Offer");
    Finish();
    EXPECT_EQ(Current(), "Offer");
}

TEST_F(TransitionTest, FailingListenersDoNotStopIt) {
    Loader::OnScreenObscured() += &Fail;
    Loader::OnLoadProgressChange() += [](float) { Fail(); };
    Loader::SwitchToScene("Shop");
    Finish();
    EXPECT_EQ(Current(), "Shop");
    ExpectError("OnLoadProgressChange runtime_error");
    ExpectError("SafeEvent runtime_error");
}

} // namespace
} // namespace Qor
