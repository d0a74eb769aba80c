/*
 * Plays the economy through its services: eggs, plots, garden cells, conveyor, random rolls and
 * earnings while away. Tests act through the fixture's shortcuts, then compare coins, cell states,
 * events and stored data. Reboot() carries the saved game into a new session and shifts the clock
 * by the given seconds, so it covers both persistence and time away. A new game starts with 300
 * coins, on which many of the sums rest.
 */
#include "engine/device/player_prefs.h"
#include "game/economy/collected_service.h"
#include "game/economy/egg_service.h"
#include "game/economy/offline_earning_service.h"
#include "game/economy/place_cell_service.h"
#include "game/services_test.h"
#include "qor/analytics/analytics_manager.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

struct GardenRulesTest : ServicesTest {
    static IEggService& Eggs() { return Get<IEggService>(); }
    static IConveyorService& Belt() { return Get<IConveyorService>(); }
    static IPlaceCellService& Plots() { return Get<IPlaceCellService>(); }
    static IGardenCellService& Cells() { return Get<IGardenCellService>(); }
    static IOfflineEarningService& Offline() { return Get<IOfflineEarningService>(); }

    // A click acts with the selected hotbar item, so the selection has to come first.
    static void Use(const std::string& itemId, int plot, int cell) {
        Get<IHotbarService>().SelectItem(Item(itemId));
        Cells().HandleClickCell(plot, cell);
    }
};

TEST_F(GardenRulesTest, AWholeGameSurvivesQuitAndRestart) {
    std::vector<std::string> reports;
    // Screen reports are left out so that the list below holds only the purchases, in the order
    // they were made.
    AnalyticsManager::OnLogEvent() += [&](const std::string& name, const auto& fields) {
        if (name != "LogScreen") reports.push_back(name + ToJson(fields).Dump());
    };

    // Buy, place and hatch.
    ASSERT_TRUE(Eggs().TryBuyEgg(Eggs().GetTutorialEgg()));
    Use("EggCommonCommon", 0, 4);
    // The tutorial egg costs 100 of the 300 coins.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Cells().GetStatus(0, 4), GardenCellStatus::Egg);
    EXPECT_EQ(Cells().GetCell(0, 4)->PlaceTime, Clock::UnixSeconds());
    EXPECT_FALSE(Get<IHotbarService>().GetSelected());
    const std::string pet = Eggs().GetRandomPet("EggCommonCommon");
    // The pet is set directly instead of waiting for the egg to hatch, so the album has to be told
    // separately.
    Cells().SetPet(0, 4, pet);
    Get<ICollectedService>().TryAddPet(Item(pet));

    // Take it back, and move it to a new plot.
    Use(hammerId, 0, 4);
    // The hammer must reset every field of the cell, the time included. The pet goes back to the
    // inventory, which is what allows it to be placed on plot 1 below.
    EXPECT_EQ(
        ToJson(Cells().GetCell(0, 4)).Dump(),
        R"({"PlaceId":0,"GardenId":4,"GardenCellStatus":0,"PlaceItemId":null,"PlaceTime":0})");
    EXPECT_FALSE(Plots().TryOpenCell(1));
    EXPECT_FALSE(Belt().TryBuyConveyor(2));
    Inventory().AddItem(coinId, 2400);
    ASSERT_TRUE(Plots().TryOpenCell(1));
    Use(pet, 1, 0);

    // A better belt, paid for once.
    ASSERT_TRUE(Belt().TryBuyConveyor(2));
    // Buying a level does not switch to it; ChangeLevel() does. Level 7 is then ignored, as the
    // level after the restart shows.
    EXPECT_EQ(Belt().GetCurrentLevel(), 1);
    Belt().ChangeLevel(2);
    Belt().ChangeLevel(7);
    // 200 + 2400 coins, less 1000 for the plot and 1500 for the belt, leave 100.
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(reports, ElementsAre(R"(Buy_egg{"EggRarity":"Common","EggType":"Common"})",
                                     R"(Buy_territory{"Number":1,"Price":1000})",
                                     R"(Upgrade_conveyor{"Level":2,"PlayTime":0})"));

    // Ten minutes away.
    Reboot(600);
    EXPECT_EQ(Offline().GetCountCoins(), 600 * Item(pet)->PetProperties.CoinPerSecond);
    Offline().ClaimEarnings();
    // The free claim pays a tenth, so 600 seconds away are worth 60 seconds of income.
    EXPECT_EQ(Coins(), 100 + 60 * Item(pet)->PetProperties.CoinPerSecond);
    EXPECT_THAT(Cells().GetAllPets(), ElementsAre(Item(pet)));
    EXPECT_TRUE(Get<ICollectedService>().HasPetById(pet));
    EXPECT_EQ(Belt().GetCurrentLevel(), 2);
    EXPECT_EQ(Plots().CountOpenCell(), 1);
    // With 5000 coins more, the refusals can only come from the plot and the belt being owned
    // already.
    Inventory().AddItem(coinId, 5000);
    EXPECT_FALSE(Plots().TryOpenCell(1));
    EXPECT_FALSE(Belt().TryBuyConveyor(2));
}

TEST_F(GardenRulesTest, ClicksThatDoNotFitTheRulesDoNothing) {
    Inventory().AddItem("EggRareGold", 1);
    Cells().SetPet(0, 0, "PetCatCommon");
    int updates = 0;
    // Subscribed after SetPet(), so that placing the pet is not counted.
    Cells().OnCellStatusUpdate() += [&](int, int) { ++updates; };

    Cells().HandleClickCell(0, 0);
    Use("EggRareGold", 0, 0);
    Use(hammerId, 0, 1);
    // The egg is taken straight out of the data, past the inventory service, so the next click
    // tries to place an egg that the player no longer holds.
    Live().InventoryData->Inventory.Remove("EggRareGold");
    Use("EggRareGold", 0, 1);

    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Cells().CountOccupationCell(), 1);
    EXPECT_EQ(Cells().GetCell(0, 0)->PlaceItemId, "PetCatCommon");
}

TEST_F(GardenRulesTest, NothingIsLostWhenTheInventoryRefusesAnItem) {
    const RolledEgg egg = Eggs().GetTutorialEgg();
    Cells().SetEgg(0, 0, "EggCommonCommon");
    // Changing the id makes the inventory refuse the egg. The tutorial egg was fetched beforehand,
    // so the purchase fails at the moment of adding it, and the coins must stay.
    Item("EggCommonCommon")->Id = "Withdrawn";

    EXPECT_FALSE(Eggs().TryBuyEgg(egg));
    // This one fails on price alone: 301 against 300 coins.
    EXPECT_FALSE(Eggs().TryBuyEgg({Type::Rare, Rare::Common, 301}));
    Use(hammerId, 0, 0);

    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Inventory().GetItemQuantity("EggRareCommon"), 0);
    EXPECT_EQ(Cells().GetStatus(0, 0), GardenCellStatus::Egg);
}

TEST_F(GardenRulesTest, APlotCostsWhatItShowsWhereverItIsListed) {
    // The ids are out of step with their positions, so a lookup by index would find the wrong
    // price. Plot 7 is open because it is free, plot 2 is not listed, and plot 0 costs 10.
    Get<IStaticDataService>().Configs()->PlaceCellConfig->Cells = {
        {7, coinId, 0}, {1, coinId, 50}, {0, coinId, 10}};

    EXPECT_TRUE(Plots().IsCellOpen(7));
    EXPECT_FALSE(Plots().TryOpenCell(2));
    EXPECT_TRUE(Plots().TryOpenCell(0));
    EXPECT_EQ(Coins(), 300 - Plots().GetCellConfig(0)->Price);
    // Plot 7 is open too but not counted, since it was never bought.
    EXPECT_EQ(Plots().CountOpenCell(), 1);
}

TEST_F(GardenRulesTest, RollsFollowTheirChances) {
    Belt().ChangeLevel(4);
    std::map<std::string, double> percent;
    for (int i = 0; i < 4000; ++i) {
        const RolledEgg egg = Eggs().GetRandomEgg().value();
        ASSERT_EQ(egg.Price, Item(GetEggId(egg.Type, egg.Rare))->EggProperties.Price);
        // Each of the 4000 rolls adds 100 / 4000 = 0.025, so the totals read as percentages. The
        // tolerances are about four standard deviations wide, which keeps chance failures rare.
        percent["grade " + EnumName(egg.Type)] += 0.025;
        percent["rarity " + EnumName(egg.Rare)] += 0.025;
        percent[Eggs().GetRandomPet("EggLegendaryGold")] += 0.025;
    }

    EXPECT_EQ(percent["grade Common"], 0);
    EXPECT_NEAR(percent["grade Epic"], 40, 3);
    EXPECT_NEAR(percent["grade Legendary"], 10, 2);
    EXPECT_NEAR(percent["rarity Gold"], 12, 2);
    EXPECT_NEAR(percent["PetLionGold"], 30, 3);
}

TEST_F(GardenRulesTest, RollsWithNothingToWeigh) {
    auto& random = Get<IRandomService>();
    // When no weight is positive the last entry is the answer, and an empty list gives the type's
    // default value.
    EXPECT_EQ(random.RandomWithWeight<int>({{1, 0}, {2, 0}, {3, 0}}), 3);
    EXPECT_EQ(random.RandomWithWeight<int>({{5, -1}}), 5);
    EXPECT_EQ(random.RandomWithWeight<int>({}), 0);

    Item("EggRareGold")->EggProperties.PetChange.clear();
    EXPECT_EQ(Eggs().GetRandomPet("EggRareGold"), "PetCapybaraGold");
    // A grade without rarities cannot yield an egg, so the roll comes back empty.
    Belt().GetCurrentConfig()->EggConfigs = {{Type::Common, 1, {}}};
    EXPECT_FALSE(Eggs().GetRandomEgg());
}

TEST_F(GardenRulesTest, TimeAwayIsCappedAddsUpAndNeverOverflows) {
    Cells().SetPet(0, 0, "PetRabbitCommon");
    Cells().SetPet(0, 1, "PetPigCommon");
    Cells().SetEgg(0, 2, "EggEpicGold");
    Reboot(20 * 60);
    // Twenty minutes are capped at 15, or 900 seconds. The two pets earn 5 a second together,
    // which makes 4500, and the egg adds nothing.
    EXPECT_EQ(Offline().GetCountCoins(), 900 * (2 + 3));

    RunFor(5.5); // The stamp is refreshed meanwhile, so time played is not time away.
    Reboot(10);
    // Unclaimed coins carry over: 4500 + 10 * 5 = 4550. The margin of 5 allows for one second of
    // rounding in the stamp.
    EXPECT_NEAR(Offline().GetCountCoins(), 4500 + 10 * 5, 5);
    const int pending = Offline().GetCountCoins();
    // A clock set back must neither add coins nor take any away.
    Reboot(-3600);
    EXPECT_EQ(Offline().GetCountCoins(), pending);

    // The cap is raised far above the 43,200 minutes of a 30-day absence, so the sum passes the
    // range of int and must stop at INT_MAX.
    Live().OfflineEarningData->MaxMinutes = 1e6f;
    Cells().SetPet(0, 3, "PetCapybaraDiamond");
    Reboot(30 * 24 * 3600);
    EXPECT_EQ(Offline().GetCountCoins(), INT_MAX);
}

TEST_F(GardenRulesTest, TheFreeClaimPaysATenthOrEverythingWithAutoCollect) {
    const auto claim = [](int pending) {
        const int before = Coins();
        Live().OfflineEarningData->PendingCoins = pending;
        Offline().ClaimEarnings();
        EXPECT_EQ(Stored().OfflineEarningData->PendingCoins, 0);
        return Coins() - before;
    };
    // A tenth of 95 is 9.5, rounded down to 9. A claim of 9 pays nothing, yet the pending coins
    // are still cleared.
    EXPECT_EQ(claim(95), 9);
    EXPECT_EQ(claim(9), 0);
    // Writes the preference that marks the product as bought, without going through the store.
    PlayerPrefs::SetInt("BillingManager:Product:SKU_AUTO_COLLECT", 1);
    EXPECT_EQ(claim(95), 95);
}

} // namespace
} // namespace Game::Scripts
