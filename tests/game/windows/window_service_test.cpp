/*
 * Checks how the window service creates, shows, fades and hides windows in a booted garden scene.
 * Creation takes some frames, so tests step the host before they look at a window. Windows are
 * addressed by their UIId, singly or through a group.
 */
#include "engine/scene/scene_manager.h"
#include "game/input/mobile_input_source.h"
#include "game/services_test.h"

namespace Game::Scripts {
namespace {

struct WindowServiceTest : ServicesTest {
    void SetUp() override {
        Boot();
        EnterGarden();
    }
    static IWindowService& Windows() { return Get<IWindowService>(); }
    static size_t Count() { return FindObjectsOfType<BaseWindow>(true).size(); }
};

TEST_F(WindowServiceTest, ManyRequestsMakeOneWindowAndOnlyTheFirstGetsIt) {
    // The garden already has windows of its own, so the count is compared with this one.
    const size_t before = Count();
    const auto first = Windows().CreateWindow(UIId::Window_Album);
    // The second request comes before any frame has run and the third when the window exists; both
    // get an empty result.
    const auto second = Windows().CreateWindow(UIId::Window_Album);
    Step(3);
    const auto third = Windows().CreateWindow(UIId::Window_Album);

    EXPECT_EQ(Count(), before + 1);
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(third.Result());
    EXPECT_EQ(first.Result().As<PlainWindow>()->shown, 2);
    EXPECT_EQ(first.Result()->GetTransform().Parent()->Name(), "[UI]");
}

TEST_F(WindowServiceTest, OnlyIdsWithATemplateMakeAWindow) {
    EXPECT_FALSE(Windows().CreateWindow(UIId::None).Result());
    EXPECT_FALSE(Windows().CreateWindow(UIId::Input_Jump).Result());
    // This id, unlike the two above, is reported as an error, which shows up once frames run.
    ExpectError("[UiFactory] Path not found for UIId: Window_Prestige");
    Windows().CreateWindow(UIId::Window_Prestige);
    Step(2);
}

TEST_F(WindowServiceTest, AWindowFadesOnUnscaledTimeAndCanTurnRoundHalfway) {
    WriteWindow(UIId::Window_Conveyor, "PlainWindow", R"(, "SendAnalytics": true)");
    // Scaled time now stands still, so the fades below can only advance on unscaled time.
    Time::SetTimeScale(0);
    Windows().CreateWindow(UIId::Window_Conveyor);
    RunFor(0.5);
    const Ref<BaseWindow> window = WindowOf(UIId::Window_Conveyor);
    const Ref<CanvasGroup> group = window->GetComponent<CanvasGroup>();
    EXPECT_EQ(Logged(R"(Open_panel {"PanelName":"Window_Сonveyor"})"), 1);

    Windows().HideWindow(UIId::Window_Conveyor);
    // The window counts as hidden as soon as the fade starts, while its alpha is still above 0.
    EXPECT_FALSE(window->IsVisible());
    RunFor(0.15);
    EXPECT_THAT(group->Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Showing it mid-fade must also cancel the pending deactivation, or the window would switch
    // off after reaching full alpha.
    Windows().ShowGroup(WindowGroupType::Window);
    RunFor(0.5);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(window->IsActiveAndEnabled());

    Windows().HideGroup(WindowGroupType::Window);
    RunFor(0.5);
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
    // The main windows are outside this group and stay as they were.
    EXPECT_TRUE(IsShown(UIId::Main_Character));
}

TEST_F(WindowServiceTest, AButtonWithAWindowsIdTogglesIt) {
    // One press and release is one toggle: shown, hidden, shown. The steps in between let the
    // press and the release arrive in separate frames.
    for (const bool shown : {true, false, true}) {
        Get<IMobileInputFeeder>().SetButton(UIId::Window_Setting, true, false);
        Step(2);
        Get<IMobileInputFeeder>().SetButton(UIId::Window_Setting, false, false);
        Step(2);
        EXPECT_EQ(IsShown(UIId::Window_Setting), shown);
    }
}

TEST_F(WindowServiceTest, AWindowThatWasDestroyedIsMadeAgain) {
    // Destroying the root takes everything below it along, not just this window.
    Destroy(WindowOf(UIId::Main_Character)->GetTransform().Root().GetGameObject());
    Step();
    Windows().HideWindow(UIId::Main_Inventory);
    // A destroyed window must not count as existing, or this request would make nothing.
    Windows().CreateWindow(UIId::Main_Character);
    Step(2);
    EXPECT_TRUE(IsShown(UIId::Main_Character));
}

} // namespace
} // namespace Game::Scripts
