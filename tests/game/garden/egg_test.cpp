/*
 * Runs the garden scene without a display and checks eggs from the conveyor belt to the hatched
 * pet: countdown text, ripening by the wall clock, the roll that picks the pet, and buying. A test
 * usually builds a save, starts it with Play, then advances time with Step or RunFor before
 * reading labels and sprites. Errors are announced with AllowError or ExpectError ahead of the
 * code that logs them.
 */
#include "game/garden/egg.h"

#include "game/economy/collected_service.h"
#include "game/economy/garden_cell_service.h"
#include "game/garden/conveyor.h"
#include "game/garden/pet.h"
#include "game/garden/pet_roller.h"
#include "support/play_test.h"
#include "support/spawn.h"

namespace Game::Scripts {
namespace {

constexpr std::int64_t now = Host::HeadlessHost::DefaultNow;

class EggTest : public PlayTest {
protected:
    static Transform& Part(Transform& owner, std::string_view name) {
        return *owner.FindByName(name);
    }
    static std::string Says(Transform& owner, std::string_view name) {
        return Part(owner, name).GetComponent<Text>()->GetText();
    }
    static Conveyor& Belt() { return *FindObjectOfType<Conveyor>(); }
};

TEST(HatchHeader, CountsDownInTheLargestUnitThatFits) {
    // The unit is chosen from the unrounded seconds, then minutes round up and seconds round down.
    // So 7199 s is 120 minutes and reads 02:00, 3599 s stays in minutes as 60 min, and 59.9 s
    // reads 59 sec.
    const std::pair<double, const char*> rows[] = {
        {7199, "02:00"}, {5400, "01:30"}, {3600, "01:00"},  {3599, "60 min"},
        {61, "2 min"},   {60, "1 min"},   {59.9, "59 sec"}, {0.5, "0 sec"},
    };
    for (const auto& [remaining, text] : rows)
        EXPECT_EQ(HatchHeader(remaining), std::string("Hatch through in ") + text);
    EXPECT_EQ(HatchHeader(0), "Ready");
}

TEST_F(EggTest, RipensByTheWallClockWhileTheGameIsClosed) {
    PlayerProgress save = SeasonedPlayer(0);
    // This kind takes 3900 s to hatch: after 1950 s it is at 50%, with 32.5 minutes left that
    // round up to 33. A planting time in the future counts as just planted, which leaves the full
    // 65 minutes, or 01:05.
    Plant(save, 0, 0, "EggPrismaticCommon", now - 1950);
    Plant(save, 0, 1, "EggPrismaticCommon", now - 3900);
    Plant(save, 0, 2, "EggPrismaticCommon", now + 9999); // The clock has been set back.
    Plant(save, 0, 3, "EggPrismaticCommon", 0);
    Plant(save, 0, 4, "EggOfNoKind", now);
    AllowError("EggOfNoKind");
    Play(save);

    EXPECT_EQ(Says(Cell(0, 0), "Percent"), "50%");
    EXPECT_EQ(Says(Cell(0, 0), "Header"), "Hatch through in 33 min");
    EXPECT_EQ(Says(Cell(0, 1), "Header"), "Ready");
    EXPECT_FALSE(Part(Cell(0, 1), "Progress").GetGameObject().IsActiveSelf());
    EXPECT_EQ(Says(Cell(0, 2), "Header"), "Hatch through in 01:05");
    EXPECT_EQ(Says(Cell(0, 3), "Percent"), "0%");
    EXPECT_FALSE(Cell(0, 4).GetComponentInChildren<Egg>());
}

TEST_F(EggTest, BecomesAPetOnlyAfterTheRollSoQuittingLosesNothing) {
    PlayerProgress save = SeasonedPlayer(0);
    Plant(save, 0, 0, "EggRareGold", now - 60);
    Play(save);
    Cell(0, 0).GetComponentInChildren<Egg>()->ClickOpen();
    // Two seconds in, the roll is still running and the cell shows no entity. The save must still
    // hold the egg at this point, or OpenEgg would find nothing after PlayAgain.
    RunFor(2);
    EXPECT_FALSE(Cell(0, 0).GetComponentInChildren<GardenEntityBase>());

    PlayAgain();
    OpenEgg(0, 0);
    const std::string petId = *Get<IGardenCellService>().GetCell(0, 0)->PlaceItemId;
    EXPECT_THAT(petId, testing::AnyOf("PetCatGold", "PetDogGold", "PetFoxGold"));
    EXPECT_TRUE(Get<ICollectedService>().HasPetById(petId));
    for (const Transform* figure : Part(Cell(0, 0), "PetRoller").Children())
        EXPECT_EQ(figure->GetGameObject().IsActiveSelf(), figure->Name() == "Confetti");
}

TEST_F(EggTest, RollCompletesWithoutAFigureOfThePet) {
    Start();
    int completed = 0;
    ExpectError("no pet containers");
    // The first roller has no containers at all, the second has only a Cat while a Fox is rolled.
    // Both must still call back, since the egg becomes a pet only after the roll.
    for (const char* json : {R"({"components": {"PetRoller": {}}})",
                             R"({"children": [{"name": "Cat"}], "components": {"PetRoller":
                                 {"petContainers": [{"PetType": "Cat", "Pet": "@Cat"}]}}})"}) {
        GameObject& roller = Spawn(json);
        // Keeps the roller alive if a scene loads during the wait below.
        DontDestroyOnLoad(roller);
        roller.GetComponent<PetRoller>()->PlayRoll(PetType::Fox, [&] { ++completed; });
    }
    RunFor(3.5);
    EXPECT_EQ(completed, 2);
}

TEST_F(EggTest, PriceFrameFollowsTheCoinsBothWaysAndAnEggSellsOnce) {
    Play(SeasonedPlayer(0));
    const Ref<Egg> egg = Belt().Eggs().front();
    // The label starts with a one-character currency sign, which substr drops. A shortened price
    // such as $8K would be read as 8, so this needs an egg cheap enough to be written in full.
    const int price = std::stoi(Says(egg->GetTransform(), "Price").substr(1));
    const Ref<Image> frame = Part(egg->GetTransform(), "PriceTag").GetComponent<Image>();
    auto& inventory = Get<IInventoryService>();

    inventory.AddItem(coinId, price);
    EXPECT_EQ(frame->GetSprite()->Name(), "TagGreen");
    inventory.RemoveItem(coinId, 1);
    EXPECT_EQ(frame->GetSprite()->Name(), "TagRed");
    egg->ClickBuy();
    Step();
    ASSERT_TRUE(egg);

    // The purse held price - 1, so it now holds twice the price. A second sale could be paid for,
    // and only the remaining coins show that the second click bought nothing.
    inventory.AddItem(coinId, price + 1);
    egg->ClickBuy();
    egg->ClickBuy();
    Step();
    EXPECT_FALSE(egg);
    EXPECT_EQ(Coins(), price);
}

TEST_F(EggTest, BeltForgetsEggsThatWereBoughtOrHaveRiddenOff) {
    Play(SeasonedPlayer(1'000'000));
    auto& inventory = Get<IInventoryService>();
    // Lets the belt fill first, so that the listener count is that of a running belt and not an
    // empty one.
    RunFor(12);
    const int listeners = inventory.OnAnyItemUpdate().Count();

    for (int egg = 0; egg < 12; ++egg) {
        RunFor(3.1);
        // Two eggs in three are bought and the others ride on, so both ways of leaving the belt
        // are covered.
        if (egg % 3 != 0) Belt().Eggs().back()->ClickBuy();
        EXPECT_LE(Belt().Eggs().size(), 4u);
    }
    EXPECT_LE(FindObjectsOfType<Egg>().size(), 3u);
    EXPECT_LE(inventory.OnAnyItemUpdate().Count(), listeners);
}

TEST_F(EggTest, BeltShowsItsLevelAndOutlivesAnEggThatCannotBeMade) {
    WriteAsset("Prefabs/Eggs/Legendary.json", "{}");
    ExpectError("Prefabs/Eggs/Legendary");
    Play(SeasonedPlayer(0));

    Get<IConveyorService>().ChangeLevel(6);
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(bool(FindObject(fmt::format("Level{}", level))), level == 6);
    // A second logged failure proves that the belt went on making eggs after the first one failed.
    ASSERT_TRUE(RunUntil([&] { return Logged("Prefabs/Eggs/Legendary") >= 2; }, 60));
}

} // namespace
} // namespace Game::Scripts
