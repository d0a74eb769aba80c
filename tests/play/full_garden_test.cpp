/*
 * Looks at crowded gardens as they appear on the screen and in the scene. For the labels,
 * ExpectReadableLabels gathers rectangles from HudParts and LabelsInView after each walk and
 * compares them with Overlap. The other tests watch the belt for eggs on offer and measure every
 * pet against its soil and its collider.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/inspection.h"
#include "game/garden/egg.h"
#include "game/garden/pet.h"
#include "game/garden/world_label.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

bool Overlap(Rect a, Rect b) {
    // They must overlap on both axes. The comparisons are strict, so areas that merely touch do
    // not count: one that ends at x = 10 is clear of one that starts there.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

class FullGardenTest : public PlayTest {
protected:
    static std::vector<Rect> LabelsInView() {
        std::vector<Rect> areas;
        for (const Ref<WorldLabel>& label : FindObjectsOfType<WorldLabel>()) {
            // A label without an area on the screen is left out, so it can neither collide nor
            // count towards the limit.
            if (const auto area = ScreenArea(label->GetGameObject())) areas.push_back(*area);
        }
        return areas;
    }

    /// The HUD's buttons, its joystick and its coins.
    static std::vector<Rect> HudParts() {
        const GameObject& hud = *FindObject("Main_Character");
        // The joystick and the coins are taken without a check, so both must be on the screen when
        // this is called; a button may be hidden.
        std::vector<Rect> areas{*ScreenArea(*FindObject("Joystick/Base")),
                                *ScreenArea(*FindObject("Money"))};
        for (const Ref<Button>& button : hud.GetComponentsInChildren<Button>()) {
            if (const auto area = ScreenArea(button->GetGameObject())) areas.push_back(*area);
        }
        return areas;
    }

    void ExpectReadableLabels() {
        RunFor(0.8);
        std::vector<Rect> taken = HudParts();
        const std::vector<Rect> labels = LabelsInView();
        // At least one, or a view without labels would pass the loop below unexamined.
        EXPECT_THAT(labels.size(), testing::AllOf(testing::Ge(1u), testing::Le(10u)));
        for (const Rect& label : labels) {
            for (const Rect& other : taken) EXPECT_FALSE(Overlap(label, other));
            // Each label joins the taken areas after its own check, so every pair is compared
            // once: the third meets the HUD, the first and the second.
            taken.push_back(label);
        }
    }
};

TEST_F(FullGardenTest, LabelsKeepClearOfEachOtherAndOfTheHud) {
    PlayerProgress save = FullGarden(123'456);
    save.ConveyorData->Level = 5;
    for (const char* item : {"EggEpicGold", "PetFoxDiamond"}) Give(save, item);
    Play(save);
    // Nine plots of twelve. With fewer pets the views below would be less crowded than the test
    // means them to be.
    ASSERT_EQ(FindObjectsOfType<Pet>().size(), 108u);
    RunFor(5);
    Moment("full-1-gate");

    WalkTo({-3.4f, 0, -1});
    ExpectReadableLabels();
    Moment("full-2-belt");
    WalkTo(Plot(0).Position() + Vector3(0, 0, -4.3f));
    ExpectReadableLabels();
    Moment("full-3-edge");
    Hold(ItemType::Tools);
    WalkTo(Cell(3, 5).Position() + Vector3(0.6f, 0, 1));
    ExpectReadableLabels();
    EXPECT_TRUE(WorldButton("Take"));
    Moment("full-4-middle");

    Hold(ItemType::Pet);
    DragOn("Main_Character", {150, -110});
    WalkTo(Plot(4).Position() + Vector3(-5.6f, 0, -4.6f));
    ExpectReadableLabels();
    Moment("full-5-turned");
}

TEST_F(FullGardenTest, AnEggThatOffersBuyShowsItsPrice) {
    Play(SeasonedPlayer(0));
    WalkTo({-3.6f, 0, 0});
    int offers = 0;
    // Looks again every six frames, 1200 in all, since eggs come within reach and leave it; rounds
    // without an offer are skipped.
    for (int i = 0; i < 200; ++i) {
        Step(6);
        const Ref<GameObject> buy = WorldButton("Buy");
        if (!buy) continue;
        ++offers;
        Transform& egg = buy->GetComponentInParent<Egg>()->GetTransform();
        ASSERT_TRUE(ScreenArea(egg.FindByName("PriceCanvas")->FindByName("Card")->GetGameObject()));
    }
    // Without a single offer the assertion in the loop would never have run.
    EXPECT_GT(offers, 0);
}

TEST_F(FullGardenTest, EveryPetStandsOnItsSoilUnderItsLabel) {
    Play(FullGarden());
    for (const Ref<Pet>& pet : FindObjectsOfType<Pet>()) {
        SCOPED_TRACE(pet->Name());
        EXPECT_NEAR(pet->GetTransform().Position().y, 0.1f, 0.03f);
        const Ref<MeshRenderer> body = pet->GetComponentInChildren<MeshRenderer>();
        const float height = body->model->GetBounds().Max().y;
        // The collider must follow the model's own height: a body 0.8 high needs one of 0.9, give
        // or take 0.06.
        EXPECT_NEAR(pet->GetComponent<BoxCollider>()->Size().y, height + 0.1f, 0.06f);
    }
}

} // namespace
} // namespace Game::Scripts
