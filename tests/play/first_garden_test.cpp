/*
 * Plays a new save from the first egg to a full plot, a second plot and a fall in the pond, then
 * restarts and expects the same garden. The chapters must run in this order, as each builds on the
 * coins, the cells and the place that the one before has left. A failed ASSERT leaves only the
 * helper it stands in, so the chapters that contain one are wrapped in ASSERT_NO_FATAL_FAILURE.
 * The other two tests take one tutorial each, across restarts and from a prepared save.
 */
#include "engine/core/time.h"
#include "game/economy/garden_cell_service.h"
#include "game/economy/place_cell_service.h"
#include "game/garden/conveyor.h"
#include "game/garden/pet.h"
#include "support/near.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

// The cell of plot 0 that gets the first egg. FillFirstPlot omits the same number from its
// written-out list, so the two have to change together.
constexpr int tutorialCell = 1;

/// A new player's first minutes, chapter by chapter.
class FirstGarden : public PlayTest {
protected:
    static bool IsTaught(const char* tutorial) {
        return Get<ITutorialService>().IsCompleted(tutorial);
    }
    static int PetCount() { return static_cast<int>(FindObjectsOfType<Pet>().size()); }

    void FollowGuideLine(Steering steering) {
        // Read once before the first step, so that the route stays the same if the line is redrawn
        // or vanishes on the way.
        const std::vector<Vector3> line = GuideLine();
        ASSERT_FALSE(line.empty());
        for (const Vector3& corner : line) WalkTowards(corner, {}, steering);
    }

    void TapWhereFingerPoints(const std::string& slot) {
        ASSERT_TRUE(RunUntil([&] { return IsInView(slot + "/Finger"); }, 1));
        TapOn(slot);
        RunFor(0.3);
    }

    // Returns at once if he has enough. Otherwise each round lets three seconds of income gather
    // and picks it up; after 50 rounds it fails, so a garden that pays nothing cannot hang the
    // test. Callers must check for that failure, as they would otherwise go on without the coins.
    void Earn(int coins) {
        for (int round = 0; Coins() < coins; ++round) {
            ASSERT_LT(round, 50);
            RunFor(3);
            CollectCoins();
        }
    }

    void HatchFirstPet() {
        Moment("01-start");
        FollowGuideLine(Steering::Keys);
        RunFor(0.5);
        Moment("02-belt");
        TapButton("Buy");
        // CollectFirstCoins counts from this balance, so nothing may be earned or spent between
        // the two.
        EXPECT_EQ(Coins(), 200);
        RunFor(0.3);
        Moment("03-finger");

        TapWhereFingerPoints("Slot2");
        Moment("04-way-to-cell");
        FollowGuideLine(Steering::Joystick);
        RunFor(0.5);
        Moment("05-place");
        TapButton("Place", &Cell(0, tutorialCell));
        EXPECT_TRUE(GuideLine().empty());

        WalkTo(Cell(0, tutorialCell).Position() + Vector3(1.4f, 0, -1));
        RunFor(3);
        Moment("06-hatching");
        ASSERT_TRUE(RunUntil([] { return bool(WorldButton("Open")); }, 8));
        RunFor(0.3);
        Moment("07-ripe");
        TapButton("Open");
        RunFor(0.3);
        Moment("08-roll");
        // The pet does not have to be there as soon as the egg is opened: the roll has up to four
        // seconds to end in exactly one.
        ASSERT_TRUE(RunUntil([] { return PetCount() == 1; }, 4));
        RunFor(0.3);
        Moment("09-first-pet");
    }

    void CollectFirstCoins() {
        RunFor(4);
        WalkTowards(Cell(0, tutorialCell).Position(), [] { return Coins() > 200; });
        // Four seconds of waiting at no less than 2 coins a second make 8, so he must have at
        // least 208.
        EXPECT_GE(Coins(), 200 + 4 * 2);
        RunFor(0.25);
        Moment("10-coins");
    }

    void FillFirstPlot() {
        // Every cell but the tutorial's, which is already taken: eleven here and one there fill
        // the plot.
        std::vector<int> free{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        while (!free.empty()) {
            // Guarantees that the batch below gets at least one egg, without which the outer loop
            // would never end.
            ASSERT_NO_FATAL_FAILURE(Earn(100));
            std::vector<int> batch;
            // Buys up to five eggs, taking cells from the back of the list. At 100 an egg, 250
            // coins give a batch of two, for cells 11 and 10, and the next round earns again. The
            // cell is removed after the body has used it.
            for (; Coins() >= 100 && !free.empty() && batch.size() < 5; free.pop_back()) {
                BuyEgg(100);
                batch.push_back(free.back());
            }
            Moment("11-shopping");
            // The whole batch is placed before any of it is opened, so the eggs ripen side by side
            // rather than one after another.
            for (const int cell : batch) PlaceEgg(0, cell);
            Moment("12-eggs");
            for (const int cell : batch) OpenEgg(0, cell);
        }
    }

    void BuySecondPlot() {
        ASSERT_NO_FATAL_FAILURE(Earn(1000));
        WalkTo(Plot(0).Position() + Vector3(1.2f, 0, -4.2f));
        ClearInterruptions();
        RunFor(1);
        Moment("13-twelve-pets");

        TapWhereFingerPoints("Slot1");
        Moment("14-way-to-plot");
        FollowGuideLine(Steering::Keys);
        RunFor(0.5);
        Moment("15-plot-for-sale");
        // Earn may overshoot 1000, so the price is checked as a difference.
        const int before = Coins();
        TapButton("Buy", &Plot(1));
        EXPECT_EQ(Coins(), before - 1000);
        EXPECT_TRUE(GuideLine().empty());
        RunFor(0.3);
        Moment("16-second-plot");
    }

    void FallInPond(Vector3 spawn) {
        const Vector3 pond = FindObject("Pond")->GetTransform().Position();
        WalkTo(pond - WorldForward * 5.0f);
        ClearInterruptions();
        // Wading in counts as a fall once he is more than 0.5 below zero height; the overlay must
        // then follow within two seconds.
        WalkTowards(pond, [] { return Gardener().Position().y < -0.5f; });
        ASSERT_TRUE(RunUntil([] { return IsInView("Overlay_Die"); }, 2));
        RunFor(0.4);
        Moment("17-pond");
        ASSERT_TRUE(RunUntil([&] { return IsNear(Gardener().Position(), spawn, 0.2f); }, 10));
        RunFor(1);
        Moment("18-respawned");
    }

    /// Which animal stands where, as the scene shows it.
    static std::vector<std::string> Animals() {
        // Needs a pet in every cell of plot 0, as the result of the search is used unchecked; call
        // it only once the plot is full.
        std::vector<std::string> animals;
        for (int cell = 0; cell < cellsPerPlot; ++cell)
            animals.push_back(Cell(0, cell).GetComponentInChildren<Pet>()->Name());
        return animals;
    }
};

TEST_F(FirstGarden, GrowsFromANewSaveAndIsStillThereAfterARestart) {
    Play();
    // Taken before he moves, since FallInPond expects him back at this spot.
    const Vector3 spawn = Gardener().Position();

    ASSERT_NO_FATAL_FAILURE(HatchFirstPet());
    EXPECT_LT(Time::UnscaledNow(), 60);
    EXPECT_TRUE(IsTaught("EggStart"));
    CollectFirstCoins();

    ASSERT_NO_FATAL_FAILURE(FillFirstPlot());
    ASSERT_EQ(PetCount(), cellsPerPlot);
    ASSERT_NO_FATAL_FAILURE(BuySecondPlot());
    EXPECT_TRUE(IsTaught("PlaceStart"));
    ASSERT_NO_FATAL_FAILURE(FallInPond(spawn));

    // The garden is recorded three ways before the restart: the animals in the scene, the saved
    // cells and the coins. A save that is right but wrongly rebuilt would still fail on the first.
    const std::vector<std::string> animals = Animals();
    const std::string cells = ToJson(Progress().GardenCellsData).Dump();
    const int coins = Coins();
    PlayAgain();
    EXPECT_EQ(Animals(), animals);
    EXPECT_EQ(ToJson(Progress().GardenCellsData).Dump(), cells);
    EXPECT_EQ(Coins(), coins);
    // Plots count from 0 here: the second, just bought, must be open again and the third still
    // closed.
    EXPECT_TRUE(Cell(1, 0).GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(Cell(2, 0).GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(GuideLine().empty());
    Moment("19-restarted");
}

TEST_F(FirstGarden, EggTutorialIsTakenUpWhereItWasLeft) {
    Play();
    RunFor(7);
    ASSERT_EQ(FindObjectOfType<Conveyor>()->Eggs().size(), 1u);
    BuyEgg();

    PlayAgain();
    TapWhereFingerPoints("Slot2");

    PlayAgain();
    // Slot2 is not tapped again after this restart, yet the line must already lead to the
    // tutorial's cell: the step taken before it was kept.
    ASSERT_FALSE(GuideLine().empty());
    EXPECT_TRUE(IsNear(GuideLine().back(), Cell(0, tutorialCell).Position(), 0.6f));
    PlaceEgg(0, 7); // Any cell will do.

    PlayAgain(60);
    OpenEgg(0, 7);
    EXPECT_TRUE(IsTaught("EggStart"));
}

TEST_F(FirstGarden, PlotTutorialWaitsForTheTwelfthCellAndSparesAPlayerWhoHasBoughtAPlot) {
    PlayerProgress save = SeasonedPlayer(0);
    save.TutorialData->CompletedByTutorial["PlaceStart"] = false;
    // Cells 0 to 9 are planted, which leaves two free. The pet in cell 10 makes eleven and must
    // change nothing; only the one in cell 11 makes twelve.
    for (int cell = 0; cell < 10; ++cell) Plant(save, 0, cell, "PetPigCommon");

    for (const bool ownsPlot : {false, true}) {
        // The plot stays in the save that both rounds share, so the round without it has to come
        // first.
        if (ownsPlot) save.PlaceCellsData->PlaceCellData.push_back({2, true});
        Play(save);
        auto& cells = Get<IGardenCellService>();
        const int listeners = Get<IHotbarService>().OnSelectedChanged().Count();

        cells.SetPet(0, 10, "PetPigCommon");
        Step(2);
        EXPECT_FALSE(IsInView("Finger") || IsTaught("PlaceStart"));
        cells.SetEgg(0, 11, "EggCommonCommon");
        cells.SetPet(0, 11, "PetPigCommon");
        Step(2);
        EXPECT_EQ(IsInView("Slot1/Finger"), !ownsPlot);
        EXPECT_EQ(IsTaught("PlaceStart"), ownsPlot);
        // The tutorial may add one listener at most; one that subscribed again at each change of a
        // cell would exceed this.
        EXPECT_LE(Get<IHotbarService>().OnSelectedChanged().Count(), listeners + 1);
    }
}

} // namespace
} // namespace Game::Scripts
