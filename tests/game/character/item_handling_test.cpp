/*
 * Tests what the gardener can do with the item selected in the hotbar: which garden cell lights
 * up, whether a closed plot shows its price, and what he holds in his hand. Selecting goes through
 * the hotbar service, and the results are read from the scene's objects. Plots and pickups are
 * placed by the tests themselves, since the fixture's garden has none. One more test walks through
 * a pickup and counts the coins.
 */
#include "game/character/gardener_test.h"
#include "game/economy/garden_cell_service.h"
#include "game/economy/hotbar_service.h"
#include "game/garden/egg.h"

namespace Game::Scripts {
namespace {

constexpr const char* egg = "EggRareGold";
constexpr const char* pet = "PetCatCommon";

class ItemHandlingTest : public GardenerTest {
protected:
    void SetUp() override {
        GardenerTest::SetUp();
        // One of each, for the tests to select. The hammer is selected without being added.
        for (const char* id : {egg, pet}) Inventory().AddItem(id, 1);
    }

    static void Select(const char* id) { Get<IHotbarService>().SelectItem(Item(id)); }

    Transform& Place(std::string_view json) {
        // The container goes along so that the placed components can get their services from it.
        Transform& placed = Spawn(json, {.container = &Installer::GetContainer()}).GetTransform();
        Step(2);
        return placed;
    }

    static bool IsLit(Transform& cell) {
        return cell.Find("Highlight")->GetComponent<MeshRenderer>()->IsEnabled();
    }

    /// Everything that can be seen in the hand.
    std::string Held() const {
        std::string held;
        Transform& root = character->GetTransform();
        if (root.FindByName("Hammer")->GetGameObject().IsActiveSelf()) held += "hammer ";
        for (const Transform* item : root.FindByName("ItemPoint")->Children()) {
            // Whatever hangs here without an Egg component is counted as a pet.
            if (item->GetGameObject().IsActiveSelf())
                held += item->GetComponent<Egg>() ? "egg " : "pet ";
        }
        return held;
    }
};

TEST_F(ItemHandlingTest, OneCellLightsUpAndOnlyIfTheItemCouldActOnIt) {
    Transform& plot = Place(R"({"template": "Prefabs/Garden/Plot", "position": [0, 0, 14]})");
    Transform& first = *plot.FindByName("GardenCell_0");
    Transform& second = *plot.FindByName("GardenCell_1");
    StandAt(first.Position());
    EXPECT_FALSE(IsLit(first));
    Select(egg);
    // Halfway between the two, only one may be lit, and it is the one that was nearer before.
    StandAt(Lerp(first.Position(), second.Position(), 0.5f));
    EXPECT_TRUE(IsLit(first));
    EXPECT_FALSE(IsLit(second));
    StandAt(second.Position());
    EXPECT_FALSE(IsLit(first));
    EXPECT_TRUE(IsLit(second));

    const auto isLitFor = [&](const char* id) {
        // The frames let the last change to the cell take effect. None follows the selection, so
        // the light has to react to that at once.
        Step(3);
        Select(id);
        return IsLit(second);
    };
    // The hammer has nothing to do on an empty cell.
    EXPECT_FALSE(isLitFor(hammerId));
    Get<IGardenCellService>().SetEgg(0, 1, egg);
    // With an egg in the cell, neither a pet nor the hammer can act on it.
    EXPECT_FALSE(isLitFor(pet));
    EXPECT_FALSE(isLitFor(hammerId));
    Get<IGardenCellService>().SetPet(0, 1, pet);
    EXPECT_FALSE(isLitFor(egg));
    // A pet in the cell is what the hammer works on, while an egg is turned away.
    EXPECT_TRUE(isLitFor(hammerId));
    Get<IHotbarService>().ClearSelection();
    EXPECT_FALSE(IsLit(second));
}

TEST_F(ItemHandlingTest, AClosedPlotShowsItsPriceToTheHammerAlone) {
    // The override of the id makes this a closed plot; the rest is the same template as above.
    Transform& plot = Place(R"({"template": "Prefabs/Garden/Plot", "position": [0, 0, 14],
                                "components": {"PlaceCell": {"id": 1}}})");
    const GameObject& price = plot.Find("LockPanel")->GetGameObject();
    Select(egg);
    StandAt(plot.Position());
    EXPECT_FALSE(price.IsActiveSelf());
    Select(hammerId);
    // He has not moved and no frame has passed: the change of item alone brings the price up.
    EXPECT_TRUE(price.IsActiveSelf());
    StandAt({0, 0, 0});
    EXPECT_FALSE(price.IsActiveSelf());
}

TEST_F(ItemHandlingTest, TheHandHoldsOnlyWhatWasSelectedLast) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{egg}, "egg "},
        {{pet}, "pet "},
        {{hammerId}, "hammer "},
        // These come faster than the templates load.
        {{egg, pet, egg}, "egg "},
        {{pet, hammerId}, "hammer "},
    };
    for (const auto& [selections, expected] : cases) {
        // No frame passes between the selections, so a template that arrives late must not join
        // the one selected last.
        for (const char* id : selections) Select(id);
        Step(2);
        EXPECT_EQ(Held(), expected);
    }
    Select(egg);
    Get<IHotbarService>().ClearSelection();
    Step(2);
    EXPECT_EQ(Held(), "");
    // Nothing may be left hanging there, not even hidden.
    EXPECT_EQ(character->GetTransform().FindByName("ItemPoint")->ChildCount(), 0);
}

TEST_F(ItemHandlingTest, APickupIsTakenOnceForEachEntry) {
    Place(R"({"template": "Prefabs/Garden/CoinPickup", "position": [0, 0, -2.5],
              "components": {"InventoryItemPickup": {"count": 7, "refreshDuration": 0.1}}})");
    const int before = Coins();
    Hold(Key::W, 0.5);
    // Ten times the refresh duration, yet the coins are paid once, for the one entry.
    RunFor(1);
    EXPECT_EQ(Coins(), before + 7);
    // Walks on and comes back, which makes a second entry and another 7 coins.
    Hold(Key::W, 0.5);
    Hold(Key::S, 0.5);
    EXPECT_EQ(Coins(), before + 14);
}

} // namespace
} // namespace Game::Scripts
