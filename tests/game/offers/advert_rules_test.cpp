/*
 * Checks how adverts affect the game: the extra offline earnings, the wait for an advert without a
 * network, and the banner behind windows. Pending coins are written to the live save before
 * Reboot, because the window for them appears as the next run starts.
 */
#include "engine/device/device.h"
#include "game/economy/offline_earning_service.h"
#include "game/services_test.h"
#include "qor/ads/ads_manager.h"

namespace Game::Scripts {
namespace {

struct AdvertRulesTest : ServicesTest {
    void Register() override {
        ServicesTest::Register();
        // Set while services are registered, so a test changes the network field before Reboot to
        // start the next run with it.
        Static<Device>().reachability = network;
    }

    NetworkReachability network = NetworkReachability::LocalNetwork;
};

TEST_F(AdvertRulesTest, TheOfflineAdvertBringsTheTotalToExactlyThePendingSum) {
    Live().OfflineEarningData->PendingCoins = 995;
    Reboot();
    ASSERT_TRUE(RunUntil([] { return IsShown(UIId::Window_OfflineEarnings); }));

    auto& offline = Get<IOfflineEarningService>();
    offline.ClaimAdsEarnings();
    EXPECT_FALSE(IsShown(UIId::Window_OfflineEarnings));
    offline.ClaimEarnings(); // As the real window does when it hides.
    // Without the advert a tenth is paid, rounded down: 995 gives 99. The advert later adds the
    // other 896, so the total is 995 and not 99 + 995.
    EXPECT_EQ(Coins(), 300 + 99);

    RunFor(8);
    EXPECT_EQ(Coins(), 300 + 995);
    EXPECT_EQ(Stored().OfflineEarningData->PendingCoins, 0);
}

TEST_F(AdvertRulesTest, AnOfflineWaitForTheAdvertIsLoggedOnceAsItBeginsAndOnceAsItEnds) {
    Live().OfflineEarningData->PendingCoins = 995;
    network = NetworkReachability::NotReachable;
    Reboot();
    RunFor(120);
    EXPECT_FALSE(IsShown(UIId::Window_OfflineEarnings));
    EXPECT_EQ(Logged("[OfflineEarningService] Реклама ещё не готова, жду... 1 сек."), 1);
    // Searches without the service's name as well, so a wait logged by any other service would
    // also fail the test.
    EXPECT_EQ(Logged("Реклама ещё не готова"), 1);

    Static<Device>().reachability = NetworkReachability::LocalNetwork;
    ASSERT_TRUE(RunUntil([] { return IsShown(UIId::Window_OfflineEarnings); }, 10));
    EXPECT_EQ(Logged("Реклама ещё не готова"), 1);
    EXPECT_EQ(Logged("[OfflineEarningService] Реклама готова. Показываю окно"), 1);
}

TEST_F(AdvertRulesTest, TheBannerHidesWhileAnyWindowOrOverlayIsVisible) {
    EnterGarden();
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdReady(AdType::Rewarded); }));
    auto& windows = Get<IWindowService>();
    const auto bannerShows = [this] {
        // The banner is given two seconds to follow the windows before it is read.
        RunFor(2);
        return AdsManager::GetBannerVisible();
    };

    windows.CreateWindow(UIId::Popup_TutorialInfo);
    EXPECT_TRUE(bannerShows());
    windows.CreateWindow(UIId::Window_Setting);
    windows.CreateWindow(UIId::Overlay_Die);
    EXPECT_FALSE(bannerShows());
    // The overlay is still open, so closing one of the two must not bring the banner back. The
    // tutorial popup stays open throughout and does not count.
    windows.HideWindow(UIId::Window_Setting);
    EXPECT_FALSE(bannerShows());
    windows.HideWindow(UIId::Overlay_Die);
    EXPECT_TRUE(bannerShows());
}

} // namespace
} // namespace Game::Scripts
