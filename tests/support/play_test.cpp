/*
 * Drives the game through simulated keys and touches, and reads the scene and the services to
 * learn where things are, what they cost and when something has happened. The Play methods start a
 * run and wait for the garden. Errands such as BuyEgg and OpenEgg are built from WalkTo, Hold and
 * TapButton, and walking comes down to HeadFor, which sets the controls for the next frame.
 * Waiting means running the game's frames up to a limit, after which an exception names what was
 * missing. The joystick's centre is kept between calls, as it tells whether the thumb is down.
 */
#include "support/play_test.h"

#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "game/boot/states.h"
#include "game/character/character_service.h"
#include "game/economy/hotbar_service.h"
#include "game/garden/conveyor.h"
#include "game/garden/pet.h"

namespace Testing {

using namespace Game::Scripts;

namespace {

constexpr float arrivalDistance = 0.3f;
constexpr int thumb = 1; ///< The finger on the joystick; finger 0 taps.

Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

/// As the keys and the joystick mean it: x to the camera's right, y away from it.
Vector2 InCameraTerms(Vector2 direction) {
    // A camera that looks along +z gives forward (0, 1) and right (1, 0), so a direction of (1, 0)
    // stays (1, 0). One that looks along +x gives right (0, -1), and the same direction becomes
    // (0, 1), straight ahead.
    const Vector2 forward = Normalized(OnGround(Camera::Main()->GetTransform().Forward()));
    return {glm::dot(direction, {forward.y, -forward.x}), glm::dot(direction, forward)};
}

std::vector<Vector3> Route(Vector3 from, Vector3 to) {
    NavMeshPath path;
    // Both ends are moved to the nav mesh within 5 units, as a goal may lie beside the walkable
    // ground. The route can therefore end a little away from the goal.
    const auto start = NavMesh::SamplePosition(from, 5), end = NavMesh::SamplePosition(to, 5);
    if (!start || !end || !NavMesh::CalculatePath(*start, *end, path))
        throw std::runtime_error(fmt::format("There is no way to ({}, {}).", to.x, to.z));
    return path.corners;
}

int PriceOf(const Egg& egg) {
    const std::string text = *ShownText(egg.GetTransform().FindByName("Price")->GetGameObject());
    // The price is shown after a single leading character, which is cut off. A text that is no
    // number after that throws.
    return ParseNumber<int>(text.substr(1)).value();
}

} // namespace

void PlayTest::Play() {
    Start();
    WaitForGarden();
}

void PlayTest::Play(const PlayerProgress& save) {
    // The save may only be written while no run uses the data folder, so a run that is still going
    // has to end first.
    Quit();
    WriteSave(DataFolder(), save);
    Play();
}

void PlayTest::PlayAgain(std::int64_t secondsAway) {
    Restart(secondsAway);
    WaitForGarden();
}

void PlayTest::WaitForGarden() {
    Await(
        [] {
            return FindObjectOfType<Character>() && Get<GameStateMachine>().IsIn<GameLoopState>();
        },
        20, "the garden");
    RunFor(1); // The cover lifts.
}

void PlayTest::Moment(std::string_view name) {
    if (const char* folder = std::getenv("TEST_PICTURES"))
        Shot(fmt::format("{}/{}.png", folder, name));
}

int PlayTest::Coins() {
    return Get<IInventoryService>().GetItemQuantity(coinId);
}

PlayerProgress& PlayTest::Progress() {
    return Get<IPlayerProgressService>().Progress();
}

Transform& PlayTest::Gardener() {
    return Get<ICharacterService>().WaitForCharacter().Result()->GetTransform();
}

Transform& PlayTest::Plot(int plot) {
    return FindObject(fmt::format("PlaceCell_{}", plot))->GetTransform();
}

Transform& PlayTest::Cell(int plot, int cell) {
    return *Plot(plot).Find(fmt::format("GardenCell_{}", cell));
}

std::vector<Vector3> PlayTest::GuideLine() {
    for (const Ref<LineRenderer>& line : FindObjectsOfType<LineRenderer>()) {
        if (line->IsEnabled() && !line->positions.empty()) return line->positions;
    }
    return {};
}

// Looks through the world-space canvases, and considers the first button of each. Of those with
// the right label that can be pressed, the one nearest to the gardener wins: with "Place" at 1 and
// at 3 units, the first is given. Null means that there is none at the moment.
Ref<GameObject> PlayTest::WorldButton(std::string_view label, const Transform* owner) {
    const auto distance = [](const GameObject& object) {
        return glm::distance(object.GetTransform().Position(), Gardener().Position());
    };
    Ref<GameObject> nearest;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->GetRenderMode() != RenderMode::WorldSpace) continue;
        if (owner && !canvas->GetTransform().IsChildOf(*owner)) continue;
        const Ref<Button> button = canvas->GetComponentInChildren<Button>();
        if (!button || button->GetComponentInChildren<Text>()->GetText() != label) continue;

        GameObject& object = button->GetGameObject();
        if (IsPressable(object) && (!nearest || distance(object) < distance(*nearest)))
            nearest = object;
    }
    return nearest;
}

void PlayTest::WalkTo(Vector3 goal, Steering steering) {
    // The route is worked out once, from where the gardener stands now, and then walked corner by
    // corner.
    for (const Vector3& corner : Route(Gardener().Position(), goal))
        WalkTowards(corner, {}, steering);
}

void PlayTest::WalkTowards(Vector3 goal, const std::function<bool()>& stop, Steering steering) {
    const auto toGoal = [&] { return OnGround(goal - Gardener().Position()); };
    // Height does not count: the distance is measured on the ground. An empty `stop` counts as not
    // holding.
    const auto isDone = [&] { return glm::length(toGoal()) < arrivalDistance || (stop && stop()); };

    for (int frame = 1; !isDone(); ++frame) {
        // 1800 frames, which is half a minute at 60 frames a second.
        if (frame > 30 * 60)
            throw std::runtime_error(fmt::format("Stuck on the way to ({}, {}).", goal.x, goal.z));
        // Lets go before clearing, because clearing lets time pass, in which held controls would
        // carry the gardener on.
        if (frame % 120 == 0) {
            HeadFor({}, steering);
            ClearInterruptions();
        }
        // Set anew in each frame, since the direction to the goal shifts as the gardener moves and
        // the camera may turn.
        HeadFor(goal, steering);
        Step();
    }
    // The extra frame lets the game see that the controls were released.
    HeadFor({}, steering);
    Step();
}

void PlayTest::HeadFor(std::optional<Vector3> goal, Steering steering) {
    const Vector2 direction =
        goal ? InCameraTerms(Normalized(OnGround(*goal - Gardener().Position()))) : Vector2(0);
    Host::HeadlessHost& host = GetHost();
    if (steering == Steering::Keys) {
        // The sine is about 0.38. At 30 degrees to the right of forward, x is 0.5 and y 0.87, so W
        // and D are both held; at 10 degrees x is 0.17, and W alone is.
        const float half = std::sin(glm::radians(22.5f)); // Of each of the eight directions.
        host.SetKey(Key::W, direction.y > half);
        host.SetKey(Key::S, direction.y < -half);
        host.SetKey(Key::D, direction.x > half);
        host.SetKey(Key::A, direction.x < -half);
    } else if (direction == Vector2(0)) {
        if (_stickCentre) host.SetPointer(thumb, PointerAction::Up, *_stickCentre);
        _stickCentre.reset();
    } else if (!_stickCentre) {
        // The first call only puts the thumb down. The stick is pushed from the next call on, so a
        // joystick walk needs repeated calls.
        _stickCentre = CenterOf("Joystick");
        host.SetPointer(thumb, PointerAction::Down, *_stickCentre);
    } else {
        // The direction has length 1, so the stick is pushed equally far each time: 90 pixels on a
        // screen 720 high.
        const float reach = Screen::Size().y / 8;
        host.SetPointer(thumb, PointerAction::Move, *_stickCentre + direction * reach);
    }
}

void PlayTest::TapButton(std::string_view label, const Transform* owner) {
    RunFor(0.25); // The gardener and the camera come to rest.
    ClearInterruptions();
    Await([&] { return bool(WorldButton(label, owner)); }, 2, label);
    Tap(ScreenArea(*WorldButton(label, owner))->Center());
    Step(2);
}

void PlayTest::Hold(ItemType type) {
    const auto& hotbar = Get<IHotbarService>();
    const auto isOfType = [&](Ref<ItemConfig> item) { return item && item->ItemType == type; };
    if (isOfType(hotbar.GetSelected())) return;

    ClearInterruptions();
    const std::vector<Ref<ItemConfig>> items = hotbar.GetAll();
    // Slot names count from one, so index 0 is "Slot1". The hotbar has to hold an item of that
    // type.
    const auto slot = std::ranges::find_if(items, isOfType) - items.begin();
    TapOn(fmt::format("Slot{}", slot + 1));
    Step(2);
}

void PlayTest::ClearInterruptions() {
    const auto isClear = [] {
        return Time::TimeScale() > 0 && CanPress("Jump") && !IsInView("Overlay_AdBreak");
    };
    // An advert break without a "Close" button is simply waited out, a second at a time.
    for (int second = 0; !isClear(); ++second) {
        if (second > 60) throw std::runtime_error("Something stays in the way of the garden.");
        if (CanPress("Close")) TapOn("Close");
        RunFor(1);
    }
}

void PlayTest::BuyEgg(int mostCoins) {
    const Ref<Conveyor> belt = FindObjectOfType<Conveyor>();
    WalkTo(belt->GetTransform().Position() + WorldRight * 2.0f);
    RunFor(0.25);

    // Counts 7200 frames in steps of ten. The frames spent on taps and interruptions come on top.
    for (int frame = 0; frame < 120 * 60; frame += 10) {
        ClearInterruptions();
        // A copy, because the belt's own list can change while the frames below run. An egg that
        // is gone by then shows as null.
        for (const Ref<Egg>& egg : std::vector(belt->Eggs())) {
            if (!egg || PriceOf(*egg) > std::min(mostCoins, Coins())) continue;
            const Ref<GameObject> button = WorldButton("Buy", &egg->GetTransform());
            if (!button) continue;
            const int before = Coins();
            Tap(ScreenArea(*button)->Center());
            Step(2);
            // Both signs are needed: an egg can vanish without being bought, and coins can change
            // for other reasons.
            if (!egg && Coins() != before) return;
        }
        Step(10);
    }
    throw std::runtime_error("No egg came that could be bought.");
}

void PlayTest::PlaceEgg(int plot, int cell) {
    Hold(ItemType::Egg);
    WalkTo(Cell(plot, cell).Position());
    // Only a button that belongs to this cell will do, so a neighbour's "Place" is not tapped by
    // mistake.
    TapButton("Place", &Cell(plot, cell));
}

void PlayTest::OpenEgg(int plot, int cell) {
    Transform& soil = Cell(plot, cell);
    // Stops 1.3 units short of the cell instead of walking onto it.
    WalkTo(soil.Position() - WorldForward * 1.3f);
    const auto& canvas = soil.FindByName("ReadyCanvas")->GetGameObject();
    // The canvas is in the scene before the egg is ripe; its being active is the sign to go on.
    Await([&] { return canvas.IsActiveSelf(); }, 4000, "a ripe egg");
    TapButton("Open", &soil);
    Await([&] { return bool(soil.GetComponentInChildren<Pet>()); }, 60, "the pet");
}

void PlayTest::CollectCoins() {
    for (const Ref<Pet>& pet : FindObjectsOfType<Pet>()) {
        // Read before walking, so the gardener heads for where the pet stood at that moment.
        const Vector3 place = pet->GetTransform().Position();
        // Only walking in collects, so a pet that is touched already has to be left first.
        if (glm::distance(place, Gardener().Position()) < 1.5f) WalkTo(place - WorldForward * 2.0f);
        WalkTo(place);
    }
}

void PlayTest::Await(const std::function<bool()>& condition, double limitSeconds,
                     std::string_view what) {
    if (!RunUntil(condition, limitSeconds))
        throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
}

} // namespace Testing
