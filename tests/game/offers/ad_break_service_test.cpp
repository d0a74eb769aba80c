#include "game/offers/ad_break_service.h"

#include "game/services_test.h"
#include "support/services_file.h"

namespace Game::Scripts {
namespace {

struct AdBreakServiceTest : ServicesTest {
    AdBreakServiceTest() {
        WriteAsset("Config/AdBreakConfig.json",
                   R"({"class": "AdBreakConfig", "Id": "AdBreak", "AdRefreshTime": 1})");
        // The next interstitial is not ready until long after the next break is due.
        WriteServices(DataFolder(), R"({"adverts": {"interval": 8}})");
    }

    void AwaitBreak() {
        ASSERT_TRUE(RunUntil([] { return IsShown(UIId::Overlay_AdBreak); }, 15));
    }
};

TEST_F(AdBreakServiceTest, AWaitForTheAdvertIsLoggedOnceAsItBeginsAndOnceAsItEnds) {
    EnterGarden();
    AwaitBreak();
    const int waits = Logged("Реклама ещё не готова, жду... 1 сек.");
    EXPECT_EQ(Logged("Реклама готова после"), 1);

    // The next interstitial is seconds away: the wait is logged as it begins, and not again.
    Get<IAdBreakService>().ShowAds();
    ASSERT_TRUE(RunUntil([] { return !IsShown(UIId::Overlay_AdBreak); }, 15));
    RunFor(4);
    EXPECT_EQ(Logged("Реклама ещё не готова"), waits + 1);
    EXPECT_EQ(Logged("Реклама готова после"), 1);

    AwaitBreak();
    EXPECT_EQ(Logged("Реклама ещё не готова"), waits + 1);
    EXPECT_EQ(Logged("Реклама готова после"), 2);
}

} // namespace
} // namespace Game::Scripts
