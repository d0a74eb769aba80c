/*
 * Works the HUD by taps, keys and calls to the services, lets some time pass and reads what is
 * shown. Framed tells which slots are marked and Held what is in hand, and a selection must keep
 * the two in agreement. The counter and the overlay are read while they are still running, so the
 * lengths of the waits are part of those tests.
 */
#include "game/character/character.h"
#include "game/hud/hotbar_slot.h"
#include "game/toolbox/icon_provide.h"
#include "play/ui_test.h"

namespace Game::Scripts {
namespace {

class HudTest : public UiTest {
protected:
    /// The numbers of the framed slots.
    static std::vector<int> Framed() {
        std::vector<int> numbers;
        for (const Ref<HotbarSlot>& slot : FindObjectsOfType<HotbarSlot>()) {
            if (slot->GetTransform().Find("Frame")->GetComponent<Image>()->IsEnabled())
                numbers.push_back(slot->Index());
        }
        return numbers;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HudTest, ASlotIsTakenInHandAndPutAwayByTapOrDigit) {
    Give("PetCatGold");
    EXPECT_FALSE(At<Image>("Slot1/Rare").IsEnabled());
    EXPECT_EQ(At<Image>("Slot2/Rare").GetSprite(), IconProvide::GetRareSprite(Rare::Gold));

    TapOn("Slot2");
    EXPECT_EQ(Held(), "PetCatGold");
    Hit(Key::Digit1);
    EXPECT_EQ(Held(), hammerId);
    EXPECT_THAT(Framed(), ElementsAre(1));
    // A tap on the slot already in hand puts its item away.
    TapOn("Slot1");
    EXPECT_EQ(Held(), "");
    EXPECT_THAT(Framed(), IsEmpty());
}

TEST_F(HudTest, TheSelectedPositionOutlastsChangesToTheHotbar) {
    Give("PetCatGold");
    TapOn("Slot2");
    Give("PetDogCommon");
    EXPECT_EQ(Held(), "PetCatGold");

    // The selection belongs to the position, not to the item: with the cat gone, the dog moves up
    // into slot 2 and is held. Once that slot is empty too, nothing is held or framed.
    Get<IInventoryService>().RemoveItem("PetCatGold", 1);
    Step(2);
    EXPECT_EQ(Held(), "PetDogCommon");
    EXPECT_THAT(Framed(), ElementsAre(2));

    Get<IInventoryService>().RemoveItem("PetDogCommon", 1);
    Step(2);
    EXPECT_EQ(Held(), "");
    EXPECT_THAT(Framed(), IsEmpty());
}

TEST_F(HudTest, TheFingerPointsUntilItsSlotIsPressedAndAMissingSlotIsAnError) {
    ExpectError("no slot 1 for the tutorial finger");
    Get<IHotbarService>().ShowTutorialFinger(1);

    // The finger's index counts from 0 and the slot names from 1, so this is Slot1, and the 1
    // above meant a second slot that is not there.
    Get<IHotbarService>().ShowTutorialFinger(0);
    EXPECT_TRUE(IsInView("Slot1/Finger"));
    TapOn("Slot1");
    EXPECT_FALSE(IsInView("Slot1/Finger"));
}

TEST_F(HudTest, TheCounterRunsToEachNewSumInItsColour) {
    const Text& label = At<Text>("Money/Label");
    Give("PetCatGold");
    RunFor(0.3);
    EXPECT_EQ(label.GetText(), "300");
    EXPECT_EQ(label.GetColor(), Colors::White);

    Give(coinId, 600);
    RunFor(0.25);
    // A quarter of a second is too short to arrive: the label is still between the old sum of 600
    // or less and the new 900, and green while it rises.
    EXPECT_THAT(std::stoi(label.GetText()), testing::AllOf(testing::Gt(600), testing::Lt(900)));
    EXPECT_EQ(label.GetColor(), (Color{0, 1, 0, 1}));

    Get<IInventoryService>().RemoveItem(coinId, 1);
    RunFor(0.3);
    // The sum is now 899, but the label may still be on its way down from 900.
    EXPECT_GE(std::stoi(label.GetText()), 899);
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 1}));

    // Added to 899 this exceeds the range of int, so the sum must be held at the limit of
    // 2,147,483,647, which reads 2.1B, and not wrap round to a negative one.
    Give(coinId, std::numeric_limits<int>::max());
    RunFor(1);
    EXPECT_EQ(label.GetText(), "2.1B");
    EXPECT_EQ(label.GetColor(), Colors::White);
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(HudTest, TheRespawnOverlayCountsDownAndGoes) {
    FindObjectOfType<Character>()->Death();
    // Half a second in, so that the readings fall at 0.5, 1.5 and 2.5 s, well away from the
    // changes of digit.
    RunFor(0.5);
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("Strip/Counter"), std::string("Respawn in: ") + digit);
        EXPECT_FALSE(CanPress("Slot1"));
        RunFor(1);
    }
    Settle();
    EXPECT_FALSE(IsInView("Overlay_Die"));
    EXPECT_TRUE(CanPress("Slot1"));
}

TEST_F(HudTest, ADeathSoonAfterAnotherKeepsItsRespawnOverlayToItsOwnEnd) {
    Character& gardener = *FindObjectOfType<Character>();
    gardener.Death();
    RunFor(2);
    gardener.Death();
    // Now 4.2 s after the first death and 2.2 s after the second. The first countdown of three
    // seconds is over, but its end must not close the overlay, which is in the last second of the
    // second one.
    RunFor(2.2);
    EXPECT_TRUE(IsInView("Overlay_Die"));
    EXPECT_EQ(TextOf("Strip/Counter"), "Respawn in: 1");
    RunFor(1.5);
    EXPECT_FALSE(IsInView("Overlay_Die"));
}

} // namespace
} // namespace Game::Scripts
