/*
 * Checks the dialogue that asks for a rating: when it may show, what each answer counts as, and
 * where its text and voice come from. The tests tap on objects by name, let time pass and read
 * three counters from PlayerPrefs. When a counter reaches its limit, IsValidEvaluation turns
 * false, and that outlasts a restart. The last test gives the dialogue a scene of its own, through
 * which a transition is led.
 */
#include "engine/audio/audio_output.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/core_fixture.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/localization/localization_manager.h"
#include "qor/localization/localization_storage.h"
#include "qor/rate_me/rate_me_base_offer.h"
#include "qor/rate_me/rate_me_dialogue.h"
#include "qor/rate_me/register.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {

namespace {

/// In the editor a review ends at once, without a plug-in.
class RateMeTest : public CoreTest {
protected:
    RateMeTest() { options.platform = Platform::Editor; }

    void Register() override {
        CoreTest::Register();
        RegisterRateMe();
    }

    // The second argument forces the dialogue past the check of the network, but not past that of
    // the platform. The step lets the canvas appear before a test taps on it.
    void Show() {
        ASSERT_TRUE(RateMeModule::ShowDialogue(true, true));
        Step();
    }

    /// Closed, negative and positive.
    static std::vector<int> Counts() {
        return {PlayerPrefs::GetInt("RateMeModule:closed"),
                PlayerPrefs::GetInt("RateMeModule:negative"),
                PlayerPrefs::GetInt("RateMeModule:positive")};
    }
};

TEST_F(RateMeTest, EachKindOfAnswerHasItsLimit) {
    // The limits are three closings, two negative answers and one positive. The last star tapped
    // counts, so Star5 followed by Star3 is negative. Four or five stars count as positive even if
    // Close is tapped next or nothing else is.
    const std::pair<Calls, std::vector<int>> cases[] = {{{"Star2", "Close"}, {3, 0, 0}},
                                                        {{"Star5", "Star3", "Rate"}, {0, 2, 0}},
                                                        {{"Star4", "Rate"}, {0, 0, 1}},
                                                        {{"Star4", "Close"}, {0, 0, 1}},
                                                        {{"Star5"}, {0, 0, 1}}};
    for (const auto& [taps, counts] : cases) {
        SCOPED_TRACE(taps.back());
        PlayerPrefs::DeleteAll();
        Restart();
        // Five rounds are more than any limit allows, so a limit that did not hold would show in
        // the counts.
        for (int round = 0; round < 5 && RateMeModule::IsValidEvaluation(); ++round) {
            Show();
            for (const std::string& target : taps) TapOn(target);
            // Long enough for a high rating to take effect without a tap on "Rate", and for the
            // canvas to go away.
            RunFor(1.1);
            EXPECT_FALSE(RateMeModule::IsVisible() || FindObject("RateMeCanvas"));
        }
        // The counts are read after a restart to show that they were stored.
        Restart();
        EXPECT_EQ(Counts(), counts);
        EXPECT_FALSE(RateMeModule::IsValidEvaluation());
        EXPECT_EQ(Logged("Open URL") > 0, counts[2] > 0);
    }
}

TEST_F(RateMeTest, StarsLightUpFromTheLeftAndFreeTheButton) {
    Show();
    EXPECT_EQ(Static<AudioOutput>().PlayingClipNames(), Calls{"qor_rateme_dialogue"});
    // Before a star is chosen the button does nothing. Star2 then replaces Star5 before that has
    // taken effect, so even after two seconds nothing is counted.
    TapOn("Rate");
    TapOn("Star5");
    TapOn("Star2");
    RunFor(2);
    EXPECT_EQ(Counts(), (std::vector{0, 0, 0}));

    std::string lit;
    // A star is lit if it is fully opaque. The pattern relies on the stars being found from left
    // to right.
    for (const auto& star : FindObjectsOfType<StarScript>())
        lit += star->starImage->GetColor().a == 1 ? '*' : '.';
    EXPECT_EQ(lit, "**...");
    EXPECT_TRUE(CanPress("Rate"));
}

TEST_F(RateMeTest, ItNeedsANetworkARestAndAPhone) {
    Step();
    Static<Device>().reachability = NetworkReachability::NotReachable;
    EXPECT_FALSE(RateMeModule::ShowDialogue(true));
    Show();
    Static<Device>().reachability = NetworkReachability::MobileData;
    // The rest is counted from the closing on the next line: at 1.9 seconds the dialogue is still
    // refused, at 2.1 it shows. The refused attempt does not start the wait anew.
    RateMeModule::SetInterval(2);
    RateMeModule::ShowDialogue(false);
    RunFor(1.9);
    EXPECT_FALSE(RateMeModule::ShowDialogue(true));
    RunFor(0.2);
    EXPECT_TRUE(RateMeModule::ShowDialogue(true));

    options.platform = Platform::Windows;
    // The platform is an option of the start, so it needs a restart. On Windows even a forced
    // dialogue is refused.
    Restart();
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, true));
}

TEST_F(RateMeTest, TextAndVoiceFallBackToTheModulesResourcesAndThenToEnglish) {
    // Reports each language as ready but without a text table, so the module has to turn to its
    // own resources.
    struct SilentStorage : LocalizationStorage {
        void InitLanguage() override {}
        void InitLanguage(Language lang) override { SetReadyLanguage(lang, false); }
    };
    // Either "=" or ":" ends the name of the language. Only the first one splits the line, so the
    // colon in "Like: it?" stays in the text.
    WriteAsset("RateMeModuleRes/RateMeText.txt", "Russian=Нравится?\r\nEnglish:Like: it?");
    LocalizationManager::Initialize(std::make_unique<SilentStorage>(), Language::Russian);
    EXPECT_EQ(RateMeModule::GetLocalisedText("question"), "Нравится?");
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme_Russian");

    LocalizationManager::SetLanguage(Language::Thai);
    EXPECT_EQ(RateMeModule::GetLocalisedText("question"), "Like: it?");
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme_English");
    ExpectError("Sound rateme_Thai not found in Resources/RateMeModuleRes/ directory.");

    // Hands over a table as a finished load would. Its text now goes before the module's own.
    LocalizationManager::ResultLoadTextHandler(LocalizationText{.data = {{"question", "Well?"}}},
                                               true, Language::Thai);
    EXPECT_EQ(RateMeModule::GetLocalisedText("question"), "Well?");
}

// The list names the scenes that are left, not those that are entered: the way out of Home leads
// through Offer.
struct AfterHomeOffer : RataMeBaseOffer {
    SceneNames ScenesList() const override { return {"Home"}; }
    std::string OfferScene() const override { return "Offer"; }
};

TEST_F(RateMeTest, AnOfferLeadsATransitionThroughTheDialogue) {
    WriteAsset("Scenes/Offer.json",
               R"({"children": [{"template": "RateMeModuleRes/RateMeCanvas"}]})");
    std::string info;
    // The call appends to the text, so one string collects the state before and after the offer is
    // declared.
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(info);
    RataMeBaseOffer::Declare<AfterHomeOffer>();
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(info);
    EXPECT_EQ(info,
              "Rate Me is <b>not defined!</b>\n"
              "Rate Me after: <b>Home </b>scenes. With interval: <b>65</b> sec\n");

    SceneLoaderBase::SwitchToScene("Shop");
    // The button can be tapped only once the transition to Offer is through. Closing the dialogue
    // then completes the offer and lets the way to Shop go on.
    ASSERT_TRUE(RunUntil([] { return CanPress("Close"); }));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Offer");
    TapOn("Close");
    EXPECT_TRUE(RunUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "Shop"; }));
    EXPECT_EQ(Counts(), (std::vector{1, 0, 0}));
}

} // namespace

} // namespace Qor
