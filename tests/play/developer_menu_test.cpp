/*
 * Goes from the settings window to the HiddenMenu scene and back, either through its tools or by
 * Cancel, and expects the garden to go on as before. Both routes count the coins first, pass
 * through ReachTheGate and end in ExpectAGardenThatPlays, which takes that count. The Escape key
 * is tested apart from this, on the plain UiTest.
 */
#include "engine/device/application.h"
#include "game/character/character.h"
#include "play/ui_test.h"
#include "qor/dev_menu/test_helper.h"
#include "support/hidden_menu_driver.h"

namespace Game::Scripts {

namespace {

class DeveloperMenuTest : public HiddenMenuDriver<UiTest> {
protected:
    void ReachTheGate() {
        Push("Settings");
        TapSpot(6);
        ASSERT_EQ(SceneManager::GetActiveScene().Name(), "HiddenMenu");
    }

    void ExpectAGardenThatPlays(int coins) {
        WaitForHud();
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "GameScene");
        EXPECT_EQ(Count(coinId), coins);
        // The HUD must write the sum out in full, so callers need one small enough not to be
        // shortened.
        EXPECT_EQ(TextOf("Money"), std::to_string(coins));

        const auto gardeners = FindObjectsOfType<Character>();
        // Exactly one gardener may exist after the change of scene; the lines below also index the
        // first.
        ASSERT_EQ(gardeners.size(), 1);
        const Vector3 start = gardeners[0]->GetTransform().Position();
        Press(Key::W);
        RunFor(0.7);
        Release(Key::W);
        EXPECT_GT(glm::distance(gardeners[0]->GetTransform().Position(), start), 1);

        Push("Settings");
        Push("Panel/Close");
    }
};

TEST_F(DeveloperMenuTest, ATesterUsesTheToolsAndReturnsToTheGarden) {
    Give(coinId, 123);
    const int coins = Count(coinId);
    ReachTheGate();
    EnterCode();
    ASSERT_TRUE(FindLabel(Application::PackageId()));
    EXPECT_TRUE(FindLabel(Application::PackageId())->GetText().ends_with("is <b>disabled!</b>"));

    TapLabel("Test Helper");
    for (int advert = 0; advert < 2; ++advert) {
        RunFor(2);
        TapLabel("Interstitial");
        WaitUntilPressable("PlaceholderAdvert/SafeArea/Close");
        Push("PlaceholderAdvert/SafeArea/Close");
    }
    TapLabel("Close");
    ExpectAGardenThatPlays(coins);

    // Looked up in the garden once the menu is closed: its text has to name the present scene and
    // still count both adverts of the loop.
    const auto overlay = FindObjectOfType<HiddenInformation::TestHelper>();
    EXPECT_TRUE(overlay->totalSystemInfo().starts_with("Scene: <b>GameScene</b>"));
    EXPECT_NE(overlay->totalSystemInfo().find("Inter count 2"), std::string::npos);
}

TEST_F(DeveloperMenuTest, CancellingAtTheGateReturnsToTheGarden) {
    const int coins = Count(coinId);
    ReachTheGate();
    TapLabel("Cancel");
    ExpectAGardenThatPlays(coins);
}

using BackKeyTest = UiTest;

TEST_F(BackKeyTest, ClosesAWindowOrElseAsksWhetherToQuit) {
    const auto back = [this] {
        Hit(Key::Escape);
        RunFor(0.7);
    };
    Push("Settings");
    back();
    EXPECT_TRUE(CanPress("Jump"));
    back();
    EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
    // Escape also dismisses the question, so the next press has to ask it again before Accept can
    // be tapped.
    back();
    EXPECT_TRUE(CanPress("Jump"));
    back();
    TapOn("Accept");
    EXPECT_TRUE(GetHost().ShouldQuit());
}

} // namespace

} // namespace Game::Scripts
