/*
 * Drives the screen fade and compares three things: the value of Cover(), the callbacks that Note
 * gathers in calls, and the log. A test starts a fade, lets time pass with RunFor, Step or Finish,
 * and then checks what was gathered, so the order of entries matters as much as their presence.
 */
#include "qor/scenes/scene_fixture.h"

namespace Qor {
namespace {

struct Watcher : IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { dark(); }
    void OnScreenBecameFullyVisible() override { visible(); }

    Action<> dark, visible;
};

class FadeTest : public SceneTest {
protected:
    void Watch() {
        const auto broken = std::make_shared<Watcher>(), watcher = std::make_shared<Watcher>();
        // This one throws from its first callback, and it is registered first, so the receivers
        // behind it must still be reached.
        broken->dark = &Fail;
        watcher->dark = Note("dark");
        watcher->visible = Note("visible");
        // The watcher is added twice, yet the tests expect "dark" and "visible" once for a fade: a
        // duplicate must not be called again.
        for (const auto& receiver : {broken, watcher, watcher}) ServiceFade::AddReceiver(receiver);
        ExpectError("ServiceFade runtime_error");
    }
};

TEST_F(FadeTest, AnInterruptedFadeCallsBackAndTheNextGoesOnFromThere) {
    Watch();
    ServiceFade::FadeScreen(1, 1, Note("covered"));
    RunFor(0.5);
    ServiceFade::FadeScreen(0, 1, Note("uncovered"));
    // Half of a one-second fade has passed, so the cover stands near 0.5. The second fade must
    // start from there and not jump to 1.
    EXPECT_NEAR(Cover(), 0.5f, 0.03f);
    EXPECT_EQ(calls, (Calls{"dark", "covered"}));
    EXPECT_EQ(Logged("The current dimming operation is interrupted"), 1);

    RunFor(1.1);
    EXPECT_EQ(calls, (Calls{"dark", "covered", "visible", "uncovered"}));
    // With a duration of 0 the cover is still 0 right after the call, and a null callback is
    // accepted.
    ServiceFade::FadeScreen(0.5f, 0, nullptr);
    EXPECT_EQ(Cover(), 0);
}

TEST_F(FadeTest, TheFillSweepsThenShowsTheWidgetsThenHolds) {
    ServiceFade::FadeScreenFillAmount(1, 1, Note("covered"), true);
    RunFor(0.8);
    EXPECT_FALSE(FindObject("FadeScreen/Emblem"));
    RunFor(0.45);
    // 1.25 s have passed: the one-second sweep is over and the emblem is there, but the callback
    // comes only after a further hold, before 1.4 s.
    EXPECT_TRUE(FindObject("FadeScreen/Emblem"));
    EXPECT_TRUE(calls.empty());
    RunFor(0.15);
    EXPECT_EQ(calls, Calls{"covered"});
}

TEST_F(FadeTest, OpposedSweepsDoNotHoldEachOtherUp) {
    ServiceFade::FadeScreenFillAmount(1, 0.5f, Note("covered"), false);
    Step(25);
    ServiceFade::FadeScreenFillAmount(0, 0.5f, Note("uncovered"), false);
    Finish();
    EXPECT_EQ(calls, (Calls{"covered", "uncovered"}));
}

TEST_F(FadeTest, WithoutItsTemplateItStillCallsBack) {
    WriteAsset("FadeScreen.json", "broken");
    AllowError("FadeScreen");
    Watch();
    Loader::SwitchToScene("Shop");
    Finish();
    EXPECT_EQ(Current(), "Shop");
    EXPECT_EQ(calls, (Calls{"dark", "visible"}));
    EXPECT_GT(Logged("Qor.ServiceFade: Prefab not found to path FadeScreen"), 0);
}

} // namespace
} // namespace Qor
