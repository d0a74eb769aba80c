/*
 * Plays the HUD's offers, the window for offline coins and the advert break by taps, and checks
 * prices, grants and windows. Buy, ComeBackTo and SitThroughAdvert carry the longer tap sequences
 * for the tests. A new save holds 300 coins, and the expected counts build on that. The `network`
 * field reaches the device through Register, so a test sets it before a restart, and changes the
 * device itself in mid-run.
 */
#include "engine/device/device.h"
#include "game/economy/offline_earning_service.h"
#include "play/ui_test.h"
#include "support/services_file.h"

namespace Game::Scripts {
namespace {

class OffersThreadTest : public UiTest {
protected:
    void Register() override { Static<Device>().reachability = network; }

    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run.
    void Buy(const std::string& hudButton) {
        Push(hudButton);
        Push("Content/Buy");
        ASSERT_TRUE(IsInView("StoreDialog"));
        Push("Buy");
        WaitForHud();
    }

    /// Restarts with offline coins waiting, and waits for their window.
    void ComeBackTo(int coins) {
        Progress().OfflineEarningData->PendingCoins = coins;
        Get<ISaveLoadService>().SaveProgress();
        Restart();
        WaitUntilPressable("Choices/Collect");
        Settle();
    }

    void SitThroughAdvert() {
        ASSERT_TRUE(RunUntil([] { return IsInView("PlaceholderAdvert"); }, 5));
        WaitForHud();
    }

    NetworkReachability network = NetworkReachability::LocalNetwork;
};

TEST_F(OffersThreadTest, EachSellsItsProductAtTheStoresPriceAndLeavesTheHudOnceOwned) {
    struct Case {
        std::string button, price, item;
        int countAfter;
        bool staysOnSale = false;
    };
    // AutoCollect adds 1000 coins to the first 300, which makes 1300. The egg pack can be bought
    // again, so its button stays.
    const Case cases[] = {{"RightButtons/AutoCollect", "3.99 USD", coinId, 1300},
                          {"RightButtons/RemoveAds", "2.99 USD", "EggEpicGold", 2},
                          {"RightButtons/EggPack", "4.99 USD", "EggLegendaryDiamond", 3, true}};
    for (const auto& [button, price, item, countAfter, staysOnSale] : cases) {
        SCOPED_TRACE(button);
        Push(button);
        EXPECT_EQ(TextOf("Content/Buy"), price);
        // Buy starts from the HUD's button, which an open offer would cover.
        Push("Panel/Close");
        Buy(button);
        EXPECT_EQ(Count(item), countAfter);
        EXPECT_EQ(IsInView(button), staysOnSale);
    }

    Restart();
    WaitForHud();
    for (const Case& each : cases) EXPECT_EQ(IsInView(each.button), each.staysOnSale);
}

TEST_F(OffersThreadTest, WithoutAStoreThePriceIsThePlug) {
    ExpectError("billing is disabled");
    WriteServices(DataFolder(), R"({"store": {"failStart": "BillingDisabled"}})");
    Restart();
    WaitForHud();
    Push("RightButtons/RemoveAds");
    EXPECT_EQ(TextOf("Content/Buy"), "Buy");
}

TEST_F(OffersThreadTest, StartedOfflineAnOfferSellsOnceTheNetworkIsBack) {
    network = NetworkReachability::NotReachable;
    Restart();
    WaitForHud();
    Push("RightButtons/EggPack");
    EXPECT_EQ(TextOf("Content/Buy"), "Buy");
    TapOn("Content/Buy");
    RunFor(1);
    EXPECT_FALSE(IsInView("StoreDialog"));
    ASSERT_TRUE(IsInView("WarningPanel"));
    Tap({20, 20}); // Beside the panel, which asks to wait for a network.
    Settle();

    // The offer is still open, and has to pick up the price without being opened again.
    Static<Device>().reachability = NetworkReachability::MobileData;
    RunFor(3);
    EXPECT_EQ(TextOf("Content/Buy"), "4.99 USD");
    Push("Content/Buy");
    ASSERT_TRUE(IsInView("StoreDialog"));
    Push("Buy");
    WaitForHud();
    EXPECT_EQ(Count("EggLegendaryDiamond"), 3);
    EXPECT_EQ(Logged("HandleEggPackPurchase"), 1);
}

TEST_F(OffersThreadTest, TheCountdownGoesOnBetweenRunsAndNeverShowsLessThanSixHours) {
    // The count starts at 12 hours. After 5 hours away 7 are left, shown as 06:59; one more hour
    // would leave less than 6, so it begins again at 12. Thirty hours run past the end and give
    // the same fresh start.
    const std::pair<int, const char*> visits[] = {
        {0, "11:59:"}, {5, "06:59:"}, {1, "11:59:"}, {30, "11:59:"}};
    for (const auto& [hoursAway, shown] : visits) {
        Get<ISaveLoadService>().SaveProgress();
        Restart(hoursAway * 3600);
        WaitForHud();
        Push("RightButtons/EggPack");
        EXPECT_THAT(TextOf("Timer"), testing::StartsWith(shown)) << hoursAway;
    }
}

TEST_F(OffersThreadTest, OfflineCoinsPayATenthForNothingAndAllForAnAdvert) {
    // A tenth of 95 is 9.5, paid as 9: 300 + 9 = 309. The advert then pays the full 95, so 309 +
    // 95 = 404.
    ComeBackTo(95);
    EXPECT_EQ(TextOf("Content/Coins"), "9");
    Push("Choices/Collect");
    EXPECT_EQ(Count(coinId), 309);

    ComeBackTo(95);
    TapOn("WatchAd");
    SitThroughAdvert();
    EXPECT_EQ(Count(coinId), 404);
}

TEST_F(OffersThreadTest, AutoCollectPaysOfflineCoinsInFullWithoutAnAdvert) {
    Buy("RightButtons/AutoCollect");
    ComeBackTo(95);
    EXPECT_EQ(TextOf("Content/Coins"), "95");
    EXPECT_FALSE(IsInView("WatchAd"));
    // Closing the window pays too: 300 + 1000 + 95 = 1395.
    Push("Panel/Close");
    EXPECT_EQ(Count(coinId), 1395);
}

TEST_F(OffersThreadTest, AnAdvertBreakCountsDownPlaysAndReturnsToTheGarden) {
    WriteAsset("Config/AdBreakConfig.json",
               R"({"class": "AdBreakConfig", "Id": "AdBreak", "AdRefreshTime": 40})");
    Restart();
    ASSERT_TRUE(RunUntil([] { return IsInView("Overlay_AdBreak"); }, 45));
    // Keeps the readings off the moment at which the digit changes: they fall about 1.1, 2.1 and
    // 3.1 seconds after the overlay came into view.
    RunFor(0.1);
    for (const char* digit : {"3", "2", "1"}) {
        RunFor(1);
        EXPECT_EQ(TextOf("Dial/Counter"), digit);
    }
    SitThroughAdvert();
    EXPECT_FALSE(IsInView("Overlay_AdBreak"));
}

TEST_F(OffersThreadTest, AnAdvertBreakThatIsCutShortShowsNoAdvert) {
    Get<IWindowService>().CreateWindow(UIId::Overlay_AdBreak);
    RunFor(2);
    // Two seconds in, the countdown is still going: the test above reads its last digit after
    // three.
    Get<IWindowService>().HideWindow(UIId::Overlay_AdBreak);
    EXPECT_FALSE(RunUntil([] { return IsInView("PlaceholderAdvert"); }, 5));
}

} // namespace
} // namespace Game::Scripts
