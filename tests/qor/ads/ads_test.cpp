/*
 * Runs the advert layer on local mediation managers and checks both what the player sees and what
 * a caller hears back. Each test writes its services file before the run starts, so that the
 * settings are there when adverts initialise. Advert events and request callbacks append words to
 * one shared list, so an exact match checks order and count together. The waits are chosen around
 * a placeholder advert that ends between 4.8 and 5.2 seconds after it is shown.
 */
#include "engine/device/device.h"
#include "qor/ads/ads_manager.h"
#include "qor/ads/advert_offers.h"
#include "qor/ads/banner_listener.h"
#include "qor/ads/hidden_menu_ads_extension.h"
#include "qor/ads/legacy_ads.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/service_fade.h"
#include "sdk/local/local_mediation_manager.h"
#include "sdk/scene_banner.h"
#include "support/framework_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AdsTest : FrameworkTest {
    AdsTest() {
        WriteAsset("Scenes/Level.json", "{}");
        options.firstScene = "Level";
    }
    // Left empty so that nothing starts before a test has written its services file; the test
    // calls Start or StartWith itself.
    void SetUp() override {}

    /// Starts a run with these advert settings, and waits until its adverts have had time to load.
    void StartWith(const std::string& adverts = R"("interval": 0)") {
        WriteServices(DataFolder(), R"({"adverts": {)" + adverts + "}}");
        Restart();
        CanvasConstructor::CreateEventSystemIfNotExist();
        // The first test finds no banner processing at 4.9 seconds and a rewarded advert ready by
        // 6.2, so this wait covers both start-up and loading.
        RunFor(6.2);
        AdsManager::OnInterstitialClosed() += Note("closed");
        AdsManager::OnRewardedComplete() += Note("complete");
        AdsManager::OnRewardedClosed() += Note("closed");
        heard.clear();
    }

    // Keeps the bare pointer, so pass string literals. The action also refers to the fixture and
    // must not be called after it is gone.
    Action<> Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }
    void ShowRewarded() { AdsManager::ShowRewardedAd(Note("success"), Note("fail")); }
    static bool BannerShows() { return IsInView("BannerCard"); }
    // The cast is unchecked and fits the local managers used here. A manager that does not exist
    // comes through as null.
    static LocalMediationManager* Manager(int index) {
        return static_cast<LocalMediationManager*>(IAdMediation::Require().Manager(index));
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, StartsAfterFiveSecondsWithTheServicesConfiguration) {
    WriteServices(DataFolder(), R"({"adverts": {"consent": "Denied", "audience": "Children"}})");
    Start();
    AdsManager::OnMediationInitialized() += Note("early");
    RunFor(4.9);
    EXPECT_FALSE(AdsManager::IsAdsProcessing(AdType::Banner));
    RunFor(1.3);
    AdsManager::OnMediationInitialized() += Note("late");
    Step();

    EXPECT_THAT(heard, ElementsAre("early", "late"));
    EXPECT_EQ(Manager(0)->Builder().extras.at(MediationBuilder::facebookAdvertiserTracking), "0");
    EXPECT_TRUE(AdsInterop::isChildrenAudience());
    EXPECT_FALSE(Manager(0)->HasAdsOnReturnToApp());
    EXPECT_THAT(Manager(1)->Builder().kinds, ElementsAre(AdType::Interstitial));
    EXPECT_TRUE(AdsManager::IsRewardedReady());
    EXPECT_FALSE(AdsManager::IsInterstitialReady()) << "the first one waits a whole interval";
    RunFor(30);
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
}

// Both requests get their own "success", while the single advert gives one "complete" and one
// "closed". Nothing may be heard at 4.8 seconds; by 5.2 the countdown is over.
TEST_F(AdsTest, ARewardIsGivenOnlyForAnAdvertWatchedToItsEnd) {
    StartWith();
    ShowRewarded();
    RunFor(4.8);
    ShowRewarded(); // Joins the one that is running.
    EXPECT_TRUE(heard.empty());
    RunFor(0.4);
    EXPECT_THAT(heard, ElementsAre("success", "success", "complete", "closed"));
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Rewarded), "Placeholder(countdown)");

    heard.clear();
    ShowRewarded();
    RunFor(1);
    TapOn("PlaceholderAdvert/SafeArea/Close");
    EXPECT_THAT(heard, ElementsAre("fail", "closed"));
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsTest, EveryRefusalEndsInAClosedEvent) {
    ExpectError("Ads Manager bridge not created");
    ExpectError("Initialization");
    for (const char* fault : {"failStart", "noFill", "failShow"}) {
        SCOPED_TRACE(fault);
        StartWith(fmt::format(R"("interval": 0, "{}": true)", fault));
        AdsManager::ShowInterstitial();
        // The refusal is not reported from inside the call; it arrives with the next step.
        EXPECT_TRUE(heard.empty());
        Step();
        ShowRewarded();
        Step();
        EXPECT_THAT(heard, ElementsAre("closed", "fail", "closed"));
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    }
}

TEST_F(AdsTest, ARewardAskedForDuringAnInterstitialFailsAndIsNotCarriedOver) {
    StartWith();
    AdsManager::ShowInterstitial();
    ShowRewarded();
    Step();
    // This refusal brings "fail" alone, with no "closed", while the interstitial is still on
    // screen.
    EXPECT_THAT(heard, ElementsAre("fail"));
    RunFor(5.2);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    // The interstitial has noted its own "closed" by now. A second "success" below would mean that
    // the refused request had been kept.
    heard.clear();
    AdsManager::ShowRewardedAd(Note("success"), nullptr);
    RunFor(5.2);
    EXPECT_THAT(heard, ElementsAre("success", "complete", "closed"));
}

TEST_F(AdsTest, TheRewardIsFreeWhereRewardedAdvertsAreOff) {
    // With rewarded adverts off there is nothing to watch, so the events come within one step
    // instead of about five seconds. The second manager, which serves interstitials alone, is
    // absent too.
    StartWith(R"("kinds": ["Banner"])");
    EXPECT_EQ(Manager(1), nullptr);
    ShowRewarded();
    Step();
    EXPECT_THAT(heard, ElementsAre("success", "complete", "closed"));
}

TEST_F(AdsTest, ASecondInterstitialIsAnsweredByTheFirst) {
    StartWith();
    ExpectError("Show Interstitial failed: Fullscreen Ad already visible");
    AdsManager::ShowInterstitial();
    // Returns true although an error is logged; both requests end in one "closed" when the running
    // advert finishes.
    EXPECT_TRUE(ManagerGoogle::ShowInterstitial(0, false));
    RunFor(4);
    EXPECT_TRUE(heard.empty());
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(AdsTest, ThePremiumOfferTakesOverOnceAdvertsAreRemoved) {
    // The two scene lists have opposite senses: a listed scene is barred to the regular offer, but
    // is where the premium offer may show. InitScene is barred to the regular offer without being
    // listed.
    struct Regular : InterstitialAdsBaseOffer {
        SceneNames ScenesList() const override { return {"Shop"}; }
    } regular;
    struct Premium : PremiumInterAdBaseOffer {
        SceneNames ScenesList() const override { return {"Level"}; }
    } premium;

    StartWith();
    EXPECT_TRUE(regular.CanBeShown("Level"));
    EXPECT_FALSE(regular.CanBeShown("Shop") || regular.CanBeShown("InitScene"));
    EXPECT_EQ(premium.TryShow("Level", "Menu"), OfferReply::Skipped);

    // Cutting adverts to the minimum swaps the roles: until now the premium offer was skipped even
    // in its own scene, and from here the regular one is.
    AdsInterop::SetEnabledAds(AdsInterop::minimumAds());
    EXPECT_EQ(regular.TryShow("Level", "Menu"), OfferReply::Skipped);
    EXPECT_EQ(premium.TryShow("Shop", "Menu"), OfferReply::Skipped);
    EXPECT_EQ(premium.TryShow("Level", "Menu"), OfferReply::ShowWithAds);
    EXPECT_TRUE(RunUntil([] { return !AdsInterop::isFullscreenAdVisible(); }, 6));
}

TEST_F(AdsTest, TheBannerYieldsToFadesAdvertsAndTheServicesOwnBanner) {
    StartWith();
    EXPECT_TRUE(BannerShows());
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(BannerShows());
    RunFor(5.2);
    EXPECT_TRUE(BannerShows());

    AdsManager::ShowSmallBanner(AdPosition::TopLeft);
    // A fade to 1 with no duration covers the screen at once. Asking for the banner meanwhile does
    // not bring it through; it returns when the fade goes back to 0.
    ServiceFade::FadeScreen(1, 0, nullptr);
    AdsManager::ShowSmallBanner();
    EXPECT_FALSE(BannerShows());
    ServiceFade::FadeScreen(0, 0, nullptr);
    EXPECT_TRUE(BannerShows());
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::BottomCenter) << "a fade drops overrides";

    AdsManager::HideSmallBanner();
    GameObject::Create("Own")->AddComponent<SceneBanner>();
    AdsManager::ShowSmallBanner();
    EXPECT_FALSE(AdsManager::GetBannerVisible());
}

TEST_F(AdsTest, AColliderFollowsTheBanner) {
    StartWith();
    const auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.6f; // A hundred pixels to a unit.
    const auto object = GameObject::Create("Cover");
    const auto box = object->AddComponent<BoxCollider2D>();
    object->AddComponent<BannerPannelCollider>();

    AdsManager::HideSmallBanner();
    EXPECT_EQ(box->size, Vector2(0));
    AdsManager::ShowSmallBanner(AdPosition::TopRight);
    // At a hundred pixels to a unit the box is 395.2 pixels wide. At the top its centre sits 28
    // pixels below the object, inside the view; in the middle the offset is zero.
    EXPECT_NEAR(box->size.x, 3.84f + 0.112f, 1e-3);
    EXPECT_NEAR(box->offset.y, -0.28f, 1e-3);
    EXPECT_NEAR(object->GetTransform().Position().x, 6.4f, 1e-3);

    AdsManager::SetBannerPosition(AdPosition::MiddleCenter);
    Step();
    EXPECT_NEAR(object->GetTransform().Position().x, 0, 1e-3);
    EXPECT_NEAR(object->GetTransform().Position().y, 0, 1e-3);
    EXPECT_NEAR(box->offset.y, 0, 1e-3);
}

TEST_F(AdsTest, TheDevelopersBlockShowsAdvertsBackToBackAndPutsTheIntervalBack) {
    // An empty string keeps the default interval, so the two interstitials in a row below show
    // that the open block lifts it.
    StartWith("");
    Ref<RectTransform> view;
    RectTransform& content =
        CanvasConstructor::AddRectView(CanvasConstructor::CreateSimpleCanvas(), 600, view);
    HiddenMenuAdsExtension::OnCreateMenu(content, 0);
    const auto press = [&](std::string_view label) {
        for (const Ref<Text>& text : content.GetGameObject().GetComponentsInChildren<Text>()) {
            if (text->GetText() == label) Tap(Vector2(text->GetTransform().Position()));
        }
    };
    const auto texts = [&] {
        std::string all;
        for (const Ref<Text>& text : content.GetGameObject().GetComponentsInChildren<Text>())
            all += text->GetText() + "|";
        return all;
    };
    Step();
    EXPECT_THAT(texts(), HasSubstr("Last Interstitial information not found"));

    for (const char* kind : {"Interstitial", "Interstitial", "Rewarded"}) {
        press(kind);
        EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
        RunFor(5.2);
    }
    EXPECT_THAT(texts(), HasSubstr("Reward received|Last Rewarded: Success Placeholder"));

    press("Ad Right");
    // The view makes room for the banner: with the banner at the bottom it starts at 0.17 of the
    // height, and with the banner on top it ends at 1 - 0.17 = 0.83.
    EXPECT_FLOAT_EQ(view->AnchorMin().y, 0.17f);
    press("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::TopRight);
    EXPECT_FLOAT_EQ(view->AnchorMax().y, 0.83f);

    HiddenMenuAdsExtension::OnClosedMenu();
    RunFor(1.2);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::BottomCenter);
}

} // namespace
} // namespace Qor
