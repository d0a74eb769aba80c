/*
 * Tests the hidden developer menu from the player's side, by taps at screen points and on labels.
 * Enough taps on an invisible spot lead to a gate scene that asks for a code, and the right code
 * opens the menu, whose rows and blocks come from registered extensions. In the editor the gate is
 * skipped. The last tests cover an on-screen helper that collects errors, reports on the run and
 * sets the time scale.
 */
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/linear_layout_group.h"
#include "qor/core/ads_interop.h"
#include "qor/core/core_fixture.h"
#include "qor/core/service_container.h"
#include "qor/dev_menu/hidden_window.h"
#include "qor/dev_menu/register.h"
#include "qor/dev_menu/test_helper.h"
#include "support/hidden_menu_driver.h"
#include "support/spawn.h"

namespace Qor {

namespace {

using TestHelper = HiddenInformation::TestHelper;

// Replaces the empty "Home" that the CoreTest constructor wrote, which works because base
// constructors run first. The spot's image is fully transparent, so it is invisible but can still
// be tapped.
class HiddenMenuTest : public HiddenMenuDriver<CoreTest> {
protected:
    HiddenMenuTest() {
        WriteAsset("Scenes/Home.json", R"({"children": [{
            "components": {"Canvas": {}, "EventSystem": {}},
            "children": [{"name": "HiddenSpot",
                          "components": {"Image": {"color": "#00000000"}, "HiddenInformation": {}}}]
        }]})");
    }

    void Register() override {
        // Overriding replaces the base's registrations, so they are called here and the menu's are
        // added to them.
        CoreTest::Register();
        RegisterDevMenu();
    }

    static std::string Current() { return SceneManager::GetActiveScene().Name(); }
};

TEST_F(HiddenMenuTest, OnlySixTapsWithinEightSecondsReachTheGate) {
    TapSpot(5);
    // These eight seconds void the first five taps; otherwise the next single tap would be the
    // sixth. The tap on the inactive spot does not count either, and the one after it completes
    // the second series.
    RunFor(8);
    TapSpot(5);
    FindObjectOfType<HiddenInformation>()->active = false;
    TapSpot(1);
    EXPECT_EQ(Current(), "Home");

    FindObjectOfType<HiddenInformation>()->active = true;
    TapSpot(1);
    EXPECT_EQ(Current(), "HiddenMenu");
    EXPECT_FALSE(FindObject("HiddenSpot"));

    TapLabel("Cancel");
    Step(5);
    EXPECT_EQ(Current(), "Home");
    EXPECT_FALSE(FindObject("AccessGate"));
    EXPECT_FALSE(HiddenInformation::isOpened());
}

TEST_F(HiddenMenuTest, TheGateTakesOnlyTheCodeOfTheSettingsAndNeverShowsIt) {
    RestartWithSettings(R"("hidden_menu_access_code": "90817")");
    TapSpot(6);
    // Covers an empty code, one that is too short and one that merely begins with the right code.
    for (const char* wrong : {"", "9081", "908170"}) EnterCode(wrong);
    EXPECT_FALSE(HiddenInformation::isOpened());
    EXPECT_EQ(TextOf("InputField").find('9'), std::string::npos);

    EnterCode("90817");
    EXPECT_TRUE(HiddenInformation::isOpened());
    EXPECT_FALSE(FindObject("AccessGate"));
    EXPECT_EQ(Logged("90817"), 0);

    // With no code in the settings, an empty entry must not pass as equal to it.
    RestartWithSettings("");
    TapSpot(6);
    EnterCode("");
    EXPECT_FALSE(HiddenInformation::isOpened());
}

TEST_F(HiddenMenuTest, InTheEditorFourPressesOfAColliderOpenItAtOnce) {
    options.platform = Platform::Editor;
    options.firstScene = "Shop";
    Restart();
    Spawn(R"({"components": {"Camera": {}}})");
    Spawn(R"({"position": [0, 0, 5], "components": {"BoxCollider": {}, "HiddenInformation": {}}})");
    // The tap at x = 20 misses the collider, so four taps make three presses. The miss does not
    // reset the count, and the next hit is the fourth.
    for (const float x : {640, 640, 20, 640}) Tap({x, 360});
    EXPECT_FALSE(HiddenInformation::isOpened());
    Tap({640, 360});
    EXPECT_TRUE(HiddenInformation::isOpened());
}

TEST_F(HiddenMenuTest, ExtensionsAreLaidOutInOrderAndAFailingOneIsPassedOver) {
    using Extensions = HiddenMenuExtensions;
    options.width = 720;
    options.height = 1280;
    Restart();

    const auto addButton = [](RectTransform& row) { CanvasConstructor::AddButton(row, "+", {}); };
    for (int i = 0; i < 6; ++i) Extensions::AddUtility("", addButton); // The framework has three.
    Extensions::AddGUILine("", addButton);
    Extensions::AddGUILine("Test.Line", [](RectTransform&) { Fail(); });
    HiddenInformation::onCreateGUI() += addButton;
    // Added first but written last: the entry with order 5 precedes the one with the default
    // order. The final line break is trimmed from the label.
    Extensions::AddBuildInfo("", [](std::string& info) { info += "Late\n"; });
    Extensions::AddBuildInfo(
        "", [](std::string& info) { info += "Early\n"; }, 5);
    Extensions::AddGUIBlock(
        "", [](RectTransform&, float top) { return top + 100; }, 2);
    // The comma operator gives the lambda its float result, though Fail throws before the value is
    // reached.
    Extensions::AddGUIBlock(
        "Test.Block", [](RectTransform&, float) { return Fail(), 0.0f; }, 1);
    Extensions::AddGUIBlock("", [](RectTransform&, float top) { return top + 10; });
    Extensions::AddOnClosed("", Note("closed"));
    ExpectError("Hidden menu attach GUILine extension failed. Target: Test.Line");
    ExpectError("Hidden menu attach GUIBlock extension failed. Target: Test.Block");

    TapSpot(6);
    EnterCode();
    EXPECT_FALSE(FindObject("Loading"));
    const std::string info = FindLabel(Application::PackageId())->GetText();
    EXPECT_NE(info.find("</b> Plinthor: <b>7.11.0</b>\nCore: "), std::string::npos);
    EXPECT_TRUE(info.ends_with("\nEarly\nLate"));

    const RectTransform& lines = RectTransform::Of(*FindObject("Vertical"));
    std::vector<int> children;
    for (const Transform* line : lines.GetTransform().Children())
        children.push_back(line->ChildCount());
    EXPECT_EQ(children, (std::vector{4, 4, 4, 1, 1, 1}));
    EXPECT_EQ(lines.Size().y, 6 * 70);
    // The two working blocks add 100 and 10, which is the 110. The failing block between them
    // leaves the running top as it was.
    EXPECT_EQ(lines.ParentRect()->Size().y, 5 + 5 * 30 + 6 * 70 + 110);

    PlayerPrefs::SetInt("Coins", 5);
    TapLabel("Clear data");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));

    // Returning true tells the menu that the return is taken care of, so it stays on screen and
    // Close can be tapped twice. The second tap must not report the closing again.
    HiddenInformation::SetSceneReturn([](const std::string&) { return true; }); // A slow return.
    TapLabel("Close");
    TapLabel("Close");
    EXPECT_EQ(calls, Calls{"closed"});
}

class TestHelperTest : public HiddenMenuTest {
protected:
    void SetUp() override {
        Start();
        helper = ServiceContainer::AddComponent<TestHelper>();
    }

    /// A screen point, in main buttons from that button's upper left corner.
    Vector2 At(float across, float down) const {
        const Rect button = helper->mainBtnRect();
        // The button's rectangle is measured from the top of the screen and touches from the
        // bottom, hence the flip. It is read on each call, so points follow the button after a
        // drag.
        return Gui::FlipY(button.Min() + button.Size() * Vector2(across, down));
    }

    Ref<TestHelper> helper;
};

TEST_F(TestHelperTest, CollectsErrorsWithThreeTraceLinesAndCopiesThem) {
    Log::Warning("Careful");
    EXPECT_EQ(helper->errorsCount(), 0);
    Log::Error("Broken\none\n\ntwo\nthree\nfour\nfive");
    ExpectError("Broken");
    EXPECT_EQ(helper->errorsCount(), 1);

    Tap(At(1, 2.6f));
    // The blank line is skipped and does not use up one of the three trace lines; "four" and
    // "five" are cut.
    EXPECT_EQ(Application::Clipboard(), "-- Broken\n > one\n > two\n > three\n\n");

    Tap(At(1, 1.6f));
    // The open panel takes the event system away so that taps do not reach the interface beneath.
    // A tap elsewhere closes it and gives the system back, and so must destroying the helper while
    // it is open.
    EXPECT_FALSE(EventSystem::Current());
    Tap({100, 700});
    EXPECT_TRUE(EventSystem::Current());

    Tap(At(1, 1.6f));
    Destroy(helper);
    Step();
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(TestHelperTest, ReportsOnTheRunAndCanBeDraggedAndSetsTheTimeScale) {
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(false);
    RunFor(2.5);
    // Showing and hiding one advert counts once, and 2.5 seconds are cut down to 2.
    EXPECT_TRUE(helper->totalSystemInfo().starts_with(
        "Scene: <b>Home</b> : 2 sec\nInter count 1\nTime: 00:02 FPS: "))
        << helper->totalSystemInfo();

    const Vector2 grip = At(0.25f, 0.25f), moved(200, -100);
    TouchDown(grip);
    TouchMove(grip + moved);
    TouchUp(grip + moved);
    // The grabbed point, a quarter into the button, must lie exactly under the finger after the
    // move.
    EXPECT_LT(glm::distance(At(0.25f, 0.25f), grip + moved), 0.01f);

    Tap(At(1.1f + 1.7f, 0.5f));
    EXPECT_EQ(Time::TimeScale(), 1.5f);

    Tap(At(0.5f, 0.5f)); // Hides the slider.
    // With the slider hidden, a tap beside the button must leave the scale alone.
    Tap(At(1.2f, 0.5f));
    EXPECT_EQ(Time::TimeScale(), 1.5f);
}

} // namespace

} // namespace Qor
