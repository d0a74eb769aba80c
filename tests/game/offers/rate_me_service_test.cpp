/*
 * Checks when the rating window appears and what a rating does.
 */
#include "game/offers/rate_me_service.h"

#include "game/services_test.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

struct RateMeServiceTest : ServicesTest {
    /// Lets that long pass in the garden, on both clocks, in few frames.
    void Skip(int seconds) {
        EnterGarden();
        // Moves the stored time back, while the scaled run below covers the game clock: 185
        // becomes 1.85 s at a scale of 100.
        Live().TimeTrackData->TimeTracks["RateMe"] -= FromSeconds(seconds).count();
        Time::SetTimeScale(100);
        RunFor(seconds / 100.0);
        Time::SetTimeScale(1);
        Step(3);
    }
};

TEST_F(RateMeServiceTest, AsksThreeMinutesIntoEachRunUntilThePlayerHasRated) {
    Skip(170);
    EXPECT_FALSE(WindowOf(UIId::Window_RateMe));
    // The hour away must not count, since each run starts its three minutes afresh.
    Reboot(3600);
    EXPECT_FALSE(WindowOf(UIId::Window_RateMe));
    Skip(185);
    ASSERT_TRUE(IsShown(UIId::Window_RateMe));

    Get<IRateMeService>().RateDone(3);
    EXPECT_FALSE(IsShown(UIId::Window_RateMe));
    EXPECT_EQ(Stored().GameData->RateGameStar, 3);
    // The single link below belongs to this rating, so three stars opened none.
    Get<IRateMeService>().RateDone(4);
    EXPECT_THAT(GetHost().OpenedLinks(),
                ElementsAre("market://details?id=com.glimmerwick_keeper.pet_garden"));

    Reboot();
    Skip(185);
    EXPECT_FALSE(WindowOf(UIId::Window_RateMe));
}

} // namespace
} // namespace Game::Scripts
