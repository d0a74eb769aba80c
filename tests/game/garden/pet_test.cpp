/*
 * Checks a placed pet through its cell: the coins it stores and pays out, its look and sound, and
 * moving it with the hammer. PlayWith plants one pet in cell (0, 1), and the helpers then reach
 * that cell's coin generator and labels. Tests that count seconds call Restock first, because
 * their sums depend on a known start.
 */
#include "game/garden/pet.h"

#include "engine/audio/audio_output.h"
#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/garden_cell_service.h"
#include "game/garden/egg.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

class PetTest : public PlayTest {
protected:
    void PlayWith(const std::string& petId) {
        PlayerProgress save = SeasonedPlayer(0);
        Plant(save, 0, 1, petId);
        Play(save);
    }
    static CoinGenerator& Purse() { return *Cell(0, 1).GetComponentInChildren<CoinGenerator>(); }
    // Initializes the generator again on its own transform, which empties it and starts its
    // seconds from this moment.
    static void Restock(int perSecond) { Purse().Initialize(perSecond, Purse().GetTransform()); }
    static std::string Says(std::string_view name) {
        return Cell(0, 1).FindByName(name)->GetComponent<Text>()->GetText();
    }
    static void Touch() { Purse().OnTriggerEnter(*Gardener().GetComponent<Collider>()); }
};

TEST_F(PetTest, EarnsEachSecondAndPaysOnlyWhenTouched) {
    PlayWith("PetPigCommon");
    EXPECT_EQ(Says("Income"), "$3/sec");
    Restock(3);
    // Six whole seconds fit into 6.9, so 6 * 3 = 18 are stored. A collider that is not the
    // gardener's then collects nothing.
    RunFor(6.9);
    EXPECT_EQ(Says("Total"), "18");
    Purse().OnTriggerEnter(*Cell(0, 1).GetComponent<Collider>());
    EXPECT_EQ(Coins(), 0);

    Touch();
    EXPECT_EQ(Says("Total"), "0");
    RunFor(0.3);
    Touch(); // Three more have come, but it is too soon.
    EXPECT_EQ(Coins(), 18);
    // This touch comes 0.6 s after the one that paid and only 0.3 s after the refused one, so a
    // refused touch must not restart the pause.
    RunFor(0.3);
    Touch();
    EXPECT_EQ(Coins(), 21);
}

TEST_F(PetTest, PaysByItselfOnceThatIsBought) {
    PlayWith("PetPigCommon");
    Progress().GameData->AutoCollected = true;
    Restock(3);
    // Five seconds have earned 15 by now, but the payment itself falls between 5.4 and 5.6 s.
    RunFor(5.4);
    EXPECT_EQ(Coins(), 0);
    RunFor(0.2);
    EXPECT_EQ(Coins(), 15);
}

TEST_F(PetTest, StoredCoinsStopAtTheLargestInt) {
    PlayWith("PetPigCommon");
    Restock(1'000'000'000);
    // Four payments make 4,000,000,000, which an int cannot hold, so the sum has to stop at the
    // limit and not wrap to a negative number.
    RunFor(4.5);
    EXPECT_EQ(Says("Total"), "2147483647");
    Touch();
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(PetTest, ShinesWithItsRarityAndCallsOut) {
    PlayWith("PetFoxDiamond");
    EXPECT_TRUE(FindObject("Fox/Diamond"));
    EXPECT_FALSE(FindObject("Fox/Gold"));
    EXPECT_GT(Purse().GetComponentInChildren<MeshRenderer>()->glaze.a, 0);

    WalkTo(Cell(0, 1).Position());
    EXPECT_TRUE(RunUntil(
        [] { return std::ranges::count(Static<AudioOutput>().PlayingClipNames(), "Fox") > 0; }, 6));
}

TEST_F(PetTest, HammerTakesItBackAndItCanBePlacedElsewhere) {
    PlayWith("PetLambCommon");
    Hold(ItemType::Tools);
    WalkTo(Cell(0, 1).Position());
    TapButton("Take");
    EXPECT_FALSE(FindObjectOfType<Pet>());

    Hold(ItemType::Pet);
    EXPECT_FALSE(FindObject("CoinCanvas")) << "A pet in the hand has no label.";
    WalkTo(Cell(0, 6).Position());
    TapButton("Place");
    EXPECT_EQ(Cell(0, 6).GetComponentInChildren<Pet>()->Name(), "Lamb");
}

TEST_F(PetTest, CellThatChangesTwiceInAFrameShowsOnlyTheLast) {
    Play(SeasonedPlayer(0));
    Get<IGardenCellService>().SetEgg(0, 1, "EggCommonCommon");
    Get<IGardenCellService>().SetPet(0, 1, "PetCatCommon");
    // Both calls were made before a frame could run. If the egg's work were not dropped when the
    // pet took the cell, two entities would show here.
    Step(3);
    const auto shown = Cell(0, 1).GetGameObject().GetComponentsInChildren<GardenEntityBase>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->Name(), "Cat");
}

} // namespace
} // namespace Game::Scripts
