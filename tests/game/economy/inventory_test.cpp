/*
 * Checks the inventory and the two services that follow its changes, the hotbar and the album of
 * collected eggs and pets. Tests add and remove items through the inventory, then look at the
 * events raised, the stored data and the lists the followers keep. The starting game holds 300
 * coins.
 */
#include "game/economy/collected_service.h"
#include "game/economy/hotbar_service.h"
#include "game/services_test.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

using InventoryTest = ServicesTest;

TEST_F(InventoryTest, ARefusalChangesNothingAndAnnouncesNothing) {
    int events = 0;
    Inventory().OnAnyItemUpdate() += [&] { ++events; };

    // In turn: an unknown id, a zero count, a negative count, one coin more than the 300 held, and
    // an item that is not held at all.
    EXPECT_FALSE(Inventory().AddItem("Dragon", 1));
    EXPECT_FALSE(Inventory().AddItem(coinId, 0));
    EXPECT_FALSE(Inventory().RemoveItem(coinId, -5));
    EXPECT_FALSE(Inventory().RemoveItem(coinId, 301));
    EXPECT_FALSE(Inventory().RemoveItem("EggEpicGold", 0));

    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Logged("Not enough 'Coins' to remove. Has 300, needs 301."), 1);
    EXPECT_EQ(Logged("'EggEpicGold' not in inventory."), 1);
}

TEST_F(InventoryTest, ChangesAreSavedBeforeTheyAreAnnouncedAndStopAtTheLargestCount) {
    std::vector<int> stored;
    // The handler reads the stored data while the event is being raised, so it sees the new count
    // only if saving comes first.
    const auto look = [&](Ref<ItemConfig>) {
        stored.push_back(Stored().InventoryData->Inventory[coinId]);
    };
    Inventory().OnAddItem() += look;
    Inventory().OnRemoveItem() += look;

    EXPECT_TRUE(Inventory().AddItem(coinId, INT_MAX));
    EXPECT_TRUE(Inventory().RemoveItem(coinId, INT_MAX));
    // 300 + INT_MAX would overflow, so the count stops at INT_MAX. Removing that many leaves no
    // entry, which the handler reads as 0.
    EXPECT_THAT(stored, ElementsAre(INT_MAX, 0));
    EXPECT_FALSE(Live().InventoryData->Inventory.Contains(coinId));
}

TEST_F(InventoryTest, ListsHeldItemsOfAMaskInDatabaseOrder) {
    // The order of adding differs from the expected one on purpose.
    for (const char* id : {"PetPigGold", "EggEpicGold", "EggCommonGold"})
        Inventory().AddItem(id, 1);
    EXPECT_THAT(Inventory().GetItemsByType(ItemType::Egg | ItemType::Pet),
                ElementsAre(Item("EggCommonGold"), Item("EggEpicGold"), Item("PetPigGold")));
}

TEST_F(InventoryTest, TheHotbarGainsAnEntryForEachAddUntilItIsFull) {
    auto& hotbar = Get<IHotbarService>();
    // Each call adds one entry whatever its quantity: seven calls bring 14 eggs but seven entries.
    // With the entry present from the start that makes 8, and the pig no longer fits.
    for (int i = 0; i < 7; ++i) Inventory().AddItem("EggCommonCommon", 2);
    Inventory().AddItem("PetPigGold", 1);
    ASSERT_EQ(hotbar.GetAll().size(), 8u);
    EXPECT_EQ(hotbar.GetAll().back(), Item("EggCommonCommon"));
    EXPECT_FALSE(hotbar.RemoveFromHotbar(Item(hammerId)));

    std::vector<Ref<ItemConfig>> selections;
    hotbar.OnSelectedChanged() += [&](Ref<ItemConfig> item) { selections.push_back(item); };
    hotbar.SelectItem(Item("PetPigGold"));
    EXPECT_FALSE(hotbar.GetSelected()) << "it has no entry";
    hotbar.SelectItem(Item("EggCommonCommon"));
    // Thirteen eggs remain, yet the removal clears the selection and frees an entry, so the pig
    // can be added afterwards.
    Inventory().RemoveItem("EggCommonCommon", 1);
    EXPECT_THAT(selections, ElementsAre(Item("PetPigGold"), Item("EggCommonCommon"), nullptr));
    EXPECT_FALSE(hotbar.AddToHotbar(Item(coinId)));
    EXPECT_TRUE(hotbar.AddToHotbar(Item("PetPigGold")));
}

TEST_F(InventoryTest, TheAlbumAnnouncesEachIdOnceAndListsEachKindOnce) {
    auto& album = Get<ICollectedService>();
    std::vector<std::string> found;
    album.OnEggCollected() += [&](Type, const std::string& id) { found.push_back(id); };
    album.OnPetCollected() += [&](PetType, const std::string& id) { found.push_back(id); };

    for (const char* id : {"EggEpicCommon", "EggEpicGold", "EggEpicGold", "PetFoxGold", coinId})
        Inventory().AddItem(id, 1);
    // A direct call counts as a find just as a new inventory item does.
    album.TryAddPet(Item("PetFoxCommon"));

    EXPECT_THAT(found, ElementsAre("EggEpicCommon", "EggEpicGold", "PetFoxGold", "PetFoxCommon"));
    // Two Epic eggs of different rarity are two ids but one type, so the type is stored once.
    EXPECT_EQ(Stored().CollectedData->FindEggType, std::vector{Type::Epic});
    EXPECT_EQ(Stored().CollectedData->FindPetType, std::vector{PetType::Fox});
}

} // namespace
} // namespace Game::Scripts
