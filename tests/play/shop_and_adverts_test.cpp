/*
 * Buys, cancels and delays purchases against a store whose behaviour comes from a services file,
 * and follows the banner and the advert break through removal, refund and failure. SetUp starts
 * nothing; each test first sets what the start reads, then calls Play. The save outlives Play, so
 * a second call shows what was kept, while its default services drop the faults asked for before.
 * LocalSettings changes the behaviour in mid-run.
 */
#include "game/facades/billing_manager.h"
#include "play/ui_test.h"
#include "qor/ads/ads_manager.h"
#include "qor/scenes/scene_loader_base.h"
#include "sdk/local/local_settings.h"
#include "support/services_file.h"

namespace Game::Scripts {
namespace {

/// The shipped game against the stand-ins, played by taps.
struct ShopThreadTest : UiTest {
    // Left empty so that a test can choose the platform, the services and the assets before the
    // game first starts.
    void SetUp() override {}

    void Play(std::string_view services = "{}") {
        WriteServices(DataFolder(), services);
        Restart();
        WaitForHud();
        Settle();
    }

    static GameData& Saved() { return *Progress().GameData; }
    static bool IsPlayable() { return CanPress("RightButtons/Settings"); }
    static bool BannerShows() { return IsInView("BannerCard"); }
    static float HotbarHeight() { return CenterOf("Slots/Slot1").y; }

    /// Goes from the HUD's button through the offer to one of the store's buttons.
    void Buy(const std::string& offer, const std::string& answer = "Buy") {
        Push("RightButtons/" + offer);
        TapOn("Content/Buy");
        // The long path singles out the store's button, since the offer has a Content/Buy of its
        // own.
        TapOn("StoreDialog/SafeArea/Panel/Content/" + answer);
        RunFor(1);
    }

    void CloseOffer() {
        Push("Panel/Close");
        ASSERT_TRUE(RunUntil(IsPlayable, 2));
    }

    void ShortenBreaks() {
        // To be called before Play, as the config is picked up when the game starts.
        WriteAsset("Config/AdBreakConfig.json",
                   R"({"class": "AdBreakConfig", "Id": "AdBreak", "AdRefreshTime": 12})");
    }
    static bool BreakIsAnnounced() { return IsInView("Dial/Counter"); }
};

TEST_F(ShopThreadTest, EachPurchaseIsGrantedOnceAndStillOwnedAfterARestart) {
    Play();
    // Two packs of 3 eggs make 6. CloseOffer is not called, so a bought offer has to close by
    // itself, or the next Push of a HUD button would fail.
    for (const char* offer : {"EggPack", "AutoCollect", "RemoveAds", "EggPack"}) Buy(offer);

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Count("EggLegendaryDiamond"), 6);
        EXPECT_EQ(Count("EggEpicGold"), 2);
        EXPECT_EQ(Count(coinId), 1300);
        EXPECT_TRUE(Saved().NoADS && Saved().AutoCollected);
        EXPECT_FALSE(IsInView("RightButtons/RemoveAds") || IsInView("RightButtons/AutoCollect"));
        if (run == 0) Play();
    }
}

TEST_F(ShopThreadTest, TheBannerLiftsTheHotbarUntilAdvertsAreRemovedAndAgainAfterARefund) {
    Play();
    const float rest = HotbarHeight();
    ASSERT_TRUE(RunUntil(BannerShows, 7));
    EXPECT_FLOAT_EQ(HotbarHeight(), rest + AdsManager::GetBannerSizeInPX().y);
    EXPECT_TRUE(CanPress("Slots/Slot1"));

    Buy("RemoveAds");
    EXPECT_FALSE(BannerShows());
    EXPECT_FLOAT_EQ(HotbarHeight(), rest);
    Play();
    EXPECT_FALSE(RunUntil(BannerShows, 7));
    EXPECT_TRUE(AdsManager::IsAdsProcessing(AdType::Rewarded));

    Play(R"({"store": {"refund": ["no_ads"]}})");
    EXPECT_TRUE(RunUntil(BannerShows, 7));
    EXPECT_FALSE(Saved().NoADS);
}

TEST_F(ShopThreadTest, ACancelledOrDeclinedPurchaseGivesNothingAndADuplicateGivesOnce) {
    ExpectError("failed: UserCancelled");
    ExpectError("failed: PaymentDeclined");
    Play(R"({"store": {"decline": true, "duplicate": true}, "remote": {"failFetch": true}})");
    // Cancel stops before the payment, and Buy then meets the decline, which gives the two
    // expected errors in turn.
    for (const char* answer : {"Cancel", "Buy"}) {
        Buy("EggPack", answer);
        CloseOffer();
    }
    EXPECT_EQ(Count("EggPrismaticGold"), 0);

    // Turned off in the running store, while `duplicate` stays on: the pack still gives 1 egg, not
    // 2, and AutoCollect 1000 coins, not 2000.
    LocalSettings::Get().store.decline = false;
    Buy("EggPack");
    Buy("AutoCollect");
    Play();
    EXPECT_EQ(Count("EggPrismaticGold"), 1);
    EXPECT_EQ(Count(coinId), 1300);
}

TEST_F(ShopThreadTest, ALatePurchaseArrivesAfterItsWindowHasClosedOrInTheNextRun) {
    const auto buyAndLeave = [&](const char* offer) {
        Buy(offer);
        Tap({20, 20}); // Away with the please-wait panel.
        RunFor(0.6);
        CloseOffer();
    };
    // From the tap on the store's button, buyAndLeave takes about 1 + 0.6 + 0.4 = 2 seconds, so
    // the offer is closed before the 4 seconds are up.
    Play(R"({"store": {"delay": 4}})");
    buyAndLeave("EggPack");
    EXPECT_EQ(Count("EggPrismaticGold"), 0);
    EXPECT_TRUE(RunUntil([] { return Count("EggPrismaticGold") == 1; }, 4));

    // Too long for this run, so both purchases have to arrive at the next start; the start after
    // that shows that they are not granted again.
    LocalSettings::Get().store.delay = 1000;
    buyAndLeave("EggPack");
    buyAndLeave("RemoveAds");
    for (int run = 0; run < 2; ++run) {
        Play();
        EXPECT_EQ(Count("EggPrismaticGold"), 2);
        EXPECT_EQ(Count("EggEpicGold"), 2);
        EXPECT_FALSE(AdsManager::IsAdsEnabled());
    }
}

TEST_F(ShopThreadTest, AConsumableThatTheStoreTellsOfAgainAfterACrashIsGrantedOnce) {
    Play(R"({"store": {"delay": 2}})");
    Buy("EggPack");
    // Paid for, and not yet settled: the store will tell of it at every start until it is.
    const std::filesystem::path account = DataFolder() / "store.json";
    // Buy returns one second after the tap and the store answers after two, so this reads the
    // account in between.
    const std::string unsettled = Engine::ReadFile(account);
    ASSERT_TRUE(RunUntil([] { return Count("EggPrismaticGold") == 1; }, 4));

    // The run ends after the game has saved the eggs, and before the store has settled.
    Quit();
    // Put back after Quit, so that the ended run cannot write over it.
    Engine::WriteFile(account, unsettled);
    Play();
    RunFor(3);
    EXPECT_EQ(Count("EggPrismaticGold"), 1);
}

TEST_F(ShopThreadTest, TheSettingsHaveARestoreButtonOnIosAloneAndNoGapElsewhere) {
    for (const Platform platform : {Platform::Android, Platform::iOS, Platform::Linux}) {
        SCOPED_TRACE(EnumName(platform));
        const bool isIos = platform == Platform::iOS;
        options.platform = platform;
        Play();
        Push("RightButtons/Settings");
        EXPECT_EQ(IsInView("Restore"), isIos);
        // The row with the button adds 98 to the panel's height: 470 + 98 = 568.
        EXPECT_EQ(At<RectTransform>("Window_Setting/SafeArea/Panel").Size().y, isIos ? 568 : 470);
    }
}

TEST_F(ShopThreadTest, OnIosTheSettingsButtonAsksTheStoreToRestore) {
    options.platform = Platform::iOS;
    Play();
    std::vector<bool> results;
    BillingManagerBase::OnResultProductsRestore() +=
        [&](bool success) { results.push_back(success); };
    Push("RightButtons/Settings");
    EXPECT_EQ(TextOf("Restore"), "Restore purchases");
    Push("Restore");
    RunFor(1);
    EXPECT_THAT(results, testing::ElementsAre(true));
    Push("Panel/Close");
}

TEST_F(ShopThreadTest, TheAdvertBreakComesRoundAndSurvivesAdvertsThatFail) {
    ShortenBreaks();
    Play(R"({"adverts": {"interval": 0, "noFill": true}})");
    // With no advert to show, the break passes unannounced; 13 seconds cover the 12 of the config.
    EXPECT_FALSE(RunUntil(BreakIsAnnounced, 13));
    EXPECT_TRUE(IsPlayable());

    LocalSettings::Get().adverts.noFill = false;
    for (const bool fails : {false, true}) {
        LocalSettings::Get().adverts.failShow = fails;
        ASSERT_TRUE(RunUntil(BreakIsAnnounced, 14));
        ASSERT_TRUE(RunUntil(AdsManager::IsDisplayedInterstitial, 10));
        Step(2);
        // An advert that fails still counts as displayed at first, but has no Close button. In
        // both cases the game must come back, banner included.
        EXPECT_EQ(IsInView("PlaceholderAdvert/SafeArea/Close"), !fails);
        EXPECT_TRUE(RunUntil([] { return IsPlayable() && BannerShows(); }, 8));
    }
}

} // namespace
} // namespace Game::Scripts
