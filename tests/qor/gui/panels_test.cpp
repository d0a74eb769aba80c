/*
 * Checks the panels of the Panels scene: an options panel with its blocker, external links, the
 * pause panel and the quality menu. The fixture loads the scene, tests open panels by method, key
 * or tap, and 0.3 seconds are allowed for the animation. FindObject on a panel's body tells
 * whether it is on screen. Pausing, adverts and higher views act on the same panels through shared
 * managers, so their interplay is tested too.
 */
#include "engine/device/player_prefs.h"
#include "engine/device/screen.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/ads_interop.h"
#include "qor/core/core_fixture.h"
#include "qor/core/pause_manager.h"
#include "qor/core/settings.h"
#include "qor/gui/canvas_blocker.h"
#include "qor/gui/external_link.h"
#include "qor/gui/pause_panel.h"
#include "qor/gui/quality_settings_menu.h"
#include "support/spawn.h"

namespace Qor {

namespace {

class PanelsTest : public CoreTest {
protected:
    // The constructor runs before SetUp, so the scene name is in place when Start is called there.
    PanelsTest() { options.firstScene = "Panels"; }

    void SetUp() override {
        Start();
        Step();
    }

    // Looks the panel up afresh on each call, so it still works after a restart has replaced the
    // scene.
    static DialoguePanel& Options() {
        return *FindObject("Options")->GetComponent<DialoguePanel>();
    }

    // This toggles rather than opens, so the panel must be closed when it is called.
    void OpenOptions() {
        Step();
        Options().TogglePannel();
        RunFor(0.3);
    }

    static constexpr Vector2 besideThePanel{1250, 30};
};

TEST_F(PanelsTest, TheBlockerClosesAPanelOnlyOnceItHasOpened) {
    EXPECT_FALSE(FindObject("OptionsBody"));
    Options().OnVisibleChanged += [this](bool on) { calls.push_back(on ? "shown" : "hidden"); };
    CanvasBlocker::OnCanvasLocked() += [this](bool on) { calls.push_back(on ? "locked" : "free"); };
    CanvasBlocker::OnClick() += Note("click");

    Options().TogglePannel();
    // This tap comes before the opening has finished: the click is reported, but the panel stays
    // open.
    Tap(besideThePanel);
    RunFor(0.3);
    EXPECT_EQ(Options().pannel->GetTransform().LocalScale(), Vector3(1));

    Tap(besideThePanel);
    EXPECT_FALSE(Options().isVisible());
    // isVisible is already false while the body is still there for its closing animation.
    EXPECT_TRUE(FindObject("OptionsBody"));
    RunFor(0.3);
    EXPECT_FALSE(FindObject("OptionsBody"));
    // The first click changes nothing, while the second is followed by the release of the canvas
    // and the hiding.
    EXPECT_EQ(calls, (Calls{"locked", "shown", "click", "click", "free", "hidden"}));
}

TEST_F(PanelsTest, AHigherViewClosesALinkedPanelOrHidesItMeanwhile) {
    // The order matters: with true the panel ends up closed, so OpenOptions opens it again in the
    // second round. Starting with false would leave it open, and the toggle would close it.
    for (const bool closes : {true, false}) {
        Options().disable_on_overlap_view = closes;
        OpenOptions();
        Destroy(Spawn(R"({"components": {"ExternalLinkComponent": {}}})"), 0.5f);
        RunFor(0.3);
        EXPECT_FALSE(FindObject("OptionsBody"));
        RunFor(0.5);
        // The link is destroyed after 0.5 seconds. By now, at 0.8, a panel that was merely hidden
        // is back and one that was closed is not.
        EXPECT_EQ(bool(FindObject("OptionsBody")), !closes);
    }
}

TEST_F(PanelsTest, AStaticLinkGivesWayToAPanel) {
    Spawn(R"({"children": [{"name": "Promo", "active": false}], "components": {
        "ExternalLinkComponent": {"is_static": true, "OnExternalLinkShow": {"activate": ["@Promo"]},
                                  "OnExternalLinkHide": {"deactivate": ["@Promo"]}}}})");
    EXPECT_TRUE(FindObject("Promo"));
    OpenOptions();
    EXPECT_FALSE(FindObject("Promo"));
    // The static link must return as soon as the panel is told to close, with no frames run in
    // between.
    Options().ShowPannel(false, false);
    EXPECT_TRUE(FindObject("Promo"));
}

TEST_F(PanelsTest, ThePausePanelFollowsThePauseAndKeepsTheScreenAwake) {
    const Action<> pauses[] = {[this] { Hit(Key::Escape); }, [this] { TapOn("PauseToggle"); }};
    const Action<> resumes[] = {[this] { Hit(Key::Escape); }, [this] { TapOn("Resume"); },
                                [this] { Tap(besideThePanel); },
                                [] { FindObject("Pause")->SetActive(false); }};
    // Opening alternates between the key and the toggle while the four ways to resume take turns.
    // The last one switches the Pause object itself off, which must end the pause as well.
    for (size_t i = 0; i < std::size(resumes); ++i) {
        SCOPED_TRACE(i);
        pauses[i % 2]();
        RunFor(0.3);
        EXPECT_TRUE(PauseManager::IsPaused());
        EXPECT_TRUE(CanPress("Resume"));
        EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);

        resumes[i]();
        RunFor(0.3);
        EXPECT_FALSE(PauseManager::IsPaused());
        EXPECT_FALSE(FindObject("PauseBody"));
        EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSleepSetting);
    }
}

TEST_F(PanelsTest, APausePanelEnabledDuringThePauseStaysOpen) {
    // The pause begins before the panel exists, so the panel has to open from the current state
    // and not wait for a change.
    PauseManager::SetPause(true);
    Spawn(R"({"components": {"PausePanel": {"pannel": "@LateBody", "blocker": "@LateBlocker"}},
              "children": [{"name": "LateBlocker"},
                           {"name": "LateBody", "components": {"RectTransform": {}}}]})");
    RunFor(0.3);
    EXPECT_TRUE(FindObject("LateBody"));
    EXPECT_EQ(FindObject("LateBody")->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(PanelsTest, ThePausePanelIgnoresAdvertsAndCanOutlastTheBackground) {
    AdsInterop::SetFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    EXPECT_FALSE(FindObject("PauseBody"));
    PauseManager::SetPause(false);
    AdsInterop::SetFullscreenAdVisible(false);

    // Sending the application to the background and back leaves the pause panel open only if it
    // does not ignore that pause. True goes first because it leaves the panel closed for the next
    // round.
    for (const bool ignore : {true, false}) {
        FindObjectOfType<PausePanel>()->IgnoreApplicationPause(ignore);
        GetHost().SetPaused(true);
        GetHost().SetPaused(false);
        RunFor(0.3);
        EXPECT_EQ(bool(FindObject("PauseBody")), !ignore);
    }
}

TEST_F(PanelsTest, AQualityChoiceIsSavedAtOnceAndAppliedOnClosing) {
    const int initial = QualitySettings::GetQualityLevel();
    OpenOptions();
    for (int tap = 0; tap < 8; ++tap) TapOn("More");
    EXPECT_EQ(TextOf("Level"), QualitySettings::Names().back());
    EXPECT_EQ(RectTransform::Of(*FindObject("Fill")).AnchorMax(), Vector2(1, 1));
    for (int tap = 0; tap < 8; ++tap) TapOn("Less");
    // The default of -1 tells a saved level 0 from a missing entry. The level in use changes only
    // when the panel closes.
    EXPECT_EQ(PlayerPrefs::GetInt("QualitySettingsLevel", -1), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), initial);

    Options().ShowPannel(false, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    Restart();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(PanelsTest, ASingleQualityLevelFillsTheBar) {
    struct SingleLevelMenu : QualitySettingsMenu {
        // Leaves out the base class's own Awake, so that it does not run on this menu.
        void Awake() override {}
    };
    OpenOptions();
    auto menu = std::make_unique<SingleLevelMenu>();
    const Ref<RectTransform> bar = menu->fillProgress = RectTransform::Of(*FindObject("Fill"));
    menu->levelName = FindObject("Level")->GetComponent<Text>();
    // Emptied first, so a full bar afterwards can only be the menu's doing. With one level, a
    // share such as index / (count - 1) would be 0 / 0.
    bar->SetAnchorMax({0, 1});
    FindObject("Options")->AddComponent(std::move(menu));
    EXPECT_EQ(bar->AnchorMax(), Vector2(1, 1));
}

TEST_F(PanelsTest, LinkButtonsOpenThePlatformsPages) {
    const std::string site = "https://www.example.com/";
    OpenOptions();
    for (const char* button : {"Privacy", "Terms", "Maker"}) TapOn(button);
    EXPECT_EQ(GetHost().OpenedLinks(),
              (Calls{site + "privacy/android", site + "terms/android", site}));

    // The platform is set before the restart so that the new start sees it. The list of opened
    // links begins anew, as the two entries below show.
    options.platform = Platform::iOS;
    RestartWithSettings(R"("ios_terms_url": "")");
    OpenOptions();
    for (const char* button : {"Privacy", "Maker"}) TapOn(button);
    EXPECT_EQ(GetHost().OpenedLinks(), (Calls{site + "privacy/ios", site + "ios"}));
    EXPECT_FALSE(FindObject("Terms"));
}

} // namespace

} // namespace Qor
