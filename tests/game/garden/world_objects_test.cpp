/*
 * Checks things that stand in the world: canvases that face the camera and fade, plots for sale,
 * pickups with a countdown, items on the ground, and the tutorials' listeners. Canvas tests spawn
 * small objects from JSON at chosen points, while the others use what the garden scene already
 * holds. Objects that may be destroyed during a test are held by Ref, which then turns false.
 */
#include "engine/render/camera.h"
#include "game/economy/hotbar_service.h"
#include "game/garden/interaction_object.h"
#include "game/garden/inventory_item_pickup.h"
#include "game/garden/place_cell.h"
#include "support/near.h"
#include "support/play_test.h"
#include "support/spawn.h"

namespace Game::Scripts {
namespace {

class WorldObjects : public PlayTest {
protected:
    static GameObject& SpawnAt(Vector3 position, std::string_view json) {
        return Spawn(json, {.position = position, .container = &Installer::GetContainer()});
    }
    // The fields are pasted as they are into the BaseCanvas object after a comma, so they must be
    // complete JSON pairs without a comma at either end. Doubled braces are literal ones for fmt.
    static BaseCanvas& SpawnCanvas(Vector3 position, std::string_view fields) {
        const std::string json = fmt::format(
            R"({{"components": {{"BaseCanvas": {{"content": "@Content", {}}}}},
                 "children": [{{"name": "Content", "components": {{"RectTransform": {{}}}}}}]}})",
            fields);
        return *SpawnAt(position, json).GetComponent<BaseCanvas>();
    }
    // Measures the content child and not the canvas root. It relies on SpawnCanvas making Content
    // the first child.
    static Vector3 ContentOf(const BaseCanvas& canvas) {
        return canvas.GetTransform().GetChild(0).Position();
    }
};

TEST_F(WorldObjects, CanvasFacesTheCameraFromJustOutsideItsTarget) {
    Play(SeasonedPlayer(0));
    const Vector3 camera = Camera::Main()->GetTransform().Position();
    const Vector3 ahead = camera + WorldForward * 10.0f;
    Transform& bare = SpawnAt(ahead, "{}").GetTransform();
    Transform& boxed = SpawnAt(ahead, R"({"components": {"BoxCollider":
        {"isTrigger": true, "center": [0, 1, 0], "size": [6, 2, 1]}}})")
                           .GetTransform();

    // The box gives 1 + 2 / 2 = 2 for its top and 6 / 2 = 3 for its side, and the content sits 0.1
    // beyond each. The target without a collider gets its content 0.6 nearer to the camera.
    const struct {
        const char* axis;
        Transform& target;
        Vector3 overrideOffset, expected;
    } rows[] = {
        {"Z", bare, {}, {0, 0, -0.6f}},
        {"Z", bare, {0, -0.15f, 0}, {0, -0.15f, -0.65f}},
        {"Y", boxed, {}, {0, 2.1f, 0}},
        {"X", boxed, {}, {3.1f, 0, 0}},
    };
    for (const auto& row : rows) {
        BaseCanvas& canvas = SpawnCanvas(ahead, fmt::format(R"("offsetAxis": "{}")", row.axis));
        canvas.Initialize(row.target, row.overrideOffset);
        Step();
        EXPECT_TRUE(IsNear(ContentOf(canvas) - ahead, row.expected)) << row.axis;
    }

    // One unit to the side and two down would need a pitch of about 63 degrees, so maxPitch cuts
    // it to 45. The sideways direction is along X, hence the yaw of 90.
    BaseCanvas& below = SpawnCanvas(camera + Vector3(1, -2, 0), R"("maxPitch": 45)");
    below.Initialize(bare);
    Step();
    EXPECT_TRUE(IsNear(below.GetTransform().EulerAngles(), {45, 90, 0}, 0.1f));
}

TEST_F(WorldObjects, CanvasFadesAllTheWayInAndOutWithThePlayersDistance) {
    Play(SeasonedPlayer(0));
    Transform& target = SpawnAt(Gardener().Position() + WorldForward * 5.2f, "{}").GetTransform();
    BaseCanvas& canvas = SpawnCanvas({}, R"("useDistanceFade": true)");
    canvas.Initialize(target);
    int announced = 0;
    canvas.OnShowButton += [&] { ++announced; };
    RunFor(0.5);
    EXPECT_EQ(canvas.Alpha(), 0);
    EXPECT_EQ(announced, 0);

    // The fade switches somewhere between 4.8 and 5.2 units. After 0.15 s the alpha must be on its
    // way, and 0.2 s later it must equal its end value exactly, not merely approach it.
    for (const auto& [distance, alpha] : {std::pair(4.8f, 1.0f), std::pair(5.2f, 0.0f)}) {
        target.SetPosition(Gardener().Position() + WorldForward * distance);
        RunFor(0.15);
        EXPECT_NEAR(canvas.Alpha(), 0.5f, 0.4f);
        RunFor(0.2);
        EXPECT_EQ(canvas.Alpha(), alpha);
    }
    EXPECT_GT(announced, 0);
    // The handler holds a reference to a local variable, so it must be gone before the test
    // returns.
    canvas.OnShowButton.Clear();
}

TEST_F(WorldObjects, PlotStaysClosedAndRedUntilItsPriceIsThere) {
    Play(SeasonedPlayer(7999));
    WalkTo(Plot(2).Position());
    EXPECT_FALSE(WorldButton("Buy", &Plot(2))) << "It takes the hammer.";
    Hold(ItemType::Tools);
    const Ref<Image> frame = Plot(2).FindByName("PriceTag")->GetComponent<Image>();
    EXPECT_EQ(TextOf("PriceTag"), "$8K");
    EXPECT_EQ(frame->GetSprite()->Name(), "TagRed");
    // One coin short of 8000, the tap must change nothing. The next coin makes the sum exact,
    // which shows that having just the price is enough.
    TapButton("Buy", &Plot(2));
    EXPECT_EQ(Coins(), 7999);

    Get<IInventoryService>().AddItem(coinId, 1);
    EXPECT_EQ(frame->GetSprite()->Name(), "TagGreen");
    TapButton("Buy", &Plot(2));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(FindObject("PlaceCell_2/GardenCell_11"));
    EXPECT_FALSE(FindObject("PlaceCell_2/Overgrowth") || FindObject("PlaceCell_2/LockPanel"));
}

TEST_F(WorldObjects, PickupGivesNothingUntilItsCountdownIsOver) {
    Play(SeasonedPlayer(0));
    const Ref<InventoryItemPickup> pickup = FindObjectOfType<InventoryItemPickup>();
    const Ref<RefreshCircleCanvas> countdown = FindObjectOfType<RefreshCircleCanvas>();
    const Vector3 place = pickup->GetTransform().Position();
    // Stands beside the pickup first, since walking onto it is what collects it.
    WalkTo(place + Vector3(2, 0, -1));
    Moment("pickup-ready");
    WalkTo(place);
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(FindObjectOfType<PickupIcon>());

    WalkTo(place + Vector3(2, 0, -1));
    // With the walk added, about 15 of the 30 seconds have gone, so the ring is half full. The
    // tolerance of 0.03 allows for roughly one second. Taking it now must give nothing.
    RunFor(14.5);
    Moment("pickup-waiting");
    EXPECT_NEAR(FindObject("Dial/Ring")->GetComponent<Image>()->FillAmount(), 0.5f, 0.03f);
    pickup->Take();
    EXPECT_EQ(Coins(), 50);

    RunFor(15.5);
    EXPECT_TRUE(FindObjectOfType<PickupIcon>());
    pickup->Take();
    EXPECT_EQ(Coins(), 100);
    // The countdown has been started twice by now, and a single listener shows that the pickup
    // does not subscribe again each time.
    EXPECT_EQ(countdown->OnCompleted.Count(), 1);
}

TEST_F(WorldObjects, ItemOnTheGroundShowsItsModelOrItsIconAndIsTakenOnce) {
    Play(SeasonedPlayer(0));
    auto& inventory = Get<IInventoryService>();
    for (const std::string id : {"PetCatCommon", "EggEpicGold", "ToolsHammer", "Coins"}) {
        SCOPED_TRACE(id);
        const Ref<GameObject> object =
            SpawnAt(Gardener().Position() + WorldForward * 2.0f,
                    R"({"template": "Prefabs/Other/InteractionObject"})");
        // Result is read without running a frame, so the model must be ready as soon as Initialize
        // returns.
        const Ref<GameObject> model = object->GetComponent<InteractionObject>()
                                          ->Initialize(inventory.GetItemConfig(id))
                                          .Result();
        EXPECT_EQ(bool(model->GetComponent<PickupIcon>()), id == coinId);

        const int before = inventory.GetItemQuantity(id);
        TapButton("Take");
        EXPECT_EQ(inventory.GetItemQuantity(id), before + 1);
        EXPECT_FALSE(object);
    }
}

TEST_F(WorldObjects, TutorialsStopListeningWhenTheyAreDestroyed) {
    Play();
    // Sums the listeners of two events, so the drop of 3 below is their total and does not tell
    // how it is split. Adding a tutorial that listens to either changes this number.
    const auto listeners = [] {
        return Get<ITutorialService>().OnStepCompleted().Count() +
               Get<IPlaceCellService>().OnOpenCell().Count();
    };
    const int before = listeners();
    Destroy(FindObject("Tutorials"));
    Step();
    EXPECT_EQ(listeners(), before - 3);
    // Goes on playing without the tutorials, so a callback left behind would have a chance to run.
    BuyEgg();
}

} // namespace
} // namespace Game::Scripts
