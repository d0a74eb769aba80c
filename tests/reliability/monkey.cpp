/*
 * Plays the game at random from a seed and fails at the first unexpected error or exception. Romp
 * repeats Act, which draws one act by weight, and every half minute calls FindWayOut, which must
 * bring the gardener back to where he can walk. The handlers from Register count frames and watch
 * the log; they feed _frames and _hasSeenError, on which Romp's loops depend. Acts describe
 * themselves through Note before they act, so the last entries show what led to a failure. All
 * choices draw on _random, so that a seed can be repeated.
 */
#include "reliability/monkey.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/text.h"
#include "game/boot/states.h"
#include "game/character/character.h"
#include "game/garden/conveyor.h"
#include "game/garden/garden_cell.h"
#include "game/garden/pickup.h"
#include "game/garden/place_cell.h"

namespace Testing {

using namespace Game::Scripts;

namespace {

// The number of frames in a second. Durations that are built from it are therefore counted in
// frames.
constexpr int second = Host::FrameClock::FramesPerSecond;
// The resting finger has a number of its own, so that other acts do not lift it.
constexpr int secondFinger = 1, restingFinger = 2;

constexpr Key walkingKeys[] = {Key::W, Key::A, Key::S, Key::D};
// LetGo releases exactly these keys, so a key that LeaveKey may hold, or that CanWalk presses, has
// to be among them.
constexpr Key gameKeys[] = {Key::W,      Key::A,         Key::S,      Key::D,
                            Key::Space,  Key::Escape,    Key::Digit1, Key::Digit2,
                            Key::Digit3, Key::LeftShift, Key::O};

/// These are logged as errors though nothing is wrong: a purchase that does not go through, and the
/// editor's advice when many sounds play at once.
constexpr const char* ordinaryErrors[] = {"] failed: UserCancelled", "] failed: StoreUnavailable",
                                          "] failed: PaymentDeclined",
                                          "] sound streams are created for"};

std::string NameOf(const GameObject& object) {
    // Only the direct parent is named, as in "RightButtons/Settings". Objects that share both
    // names also share one count in pressed.
    const Transform* parent = object.GetTransform().Parent();
    return (parent ? parent->Name() + "/" : "") + object.Name();
}

bool IsInWorld(const Ref<GameObject>& object) {
    return object->GetComponent<RectTransform>()->GetCanvas()->GetRenderMode() ==
           RenderMode::WorldSpace;
}

bool LooksLikeAWayOut(const Ref<GameObject>& object) {
    const auto leads = [](const std::string& word) { return word == "Close" || word == "Cancel"; };
    const Ref<Text> label = object->GetComponentInChildren<Text>();
    // The whole text has to match, so a label such as "Cancel order" does not count.
    return leads(object->Name()) || (label && leads(label->GetText()));
}

Vector2 MiddleOf(const GameObject& object) {
    // Without an area value() throws, and during a romp that is reported as a failure.
    return ScreenArea(object).value().Center();
}

} // namespace

Monkey::Monkey() {
    // Register passes over the same texts, so an addition to the array takes effect in both
    // places.
    for (const char* text : ordinaryErrors) AllowError(text);
}

void Monkey::Register() {
    Runtime::On(Phase::EndOfFrame) += [this] { ++_frames; };
    Log::OnMessage() += [this](const LogMessage& message) {
        const auto isIn = [&](const char* text) {
            return message.text.find(text) != std::string::npos;
        };
        if (!message.IsError() || std::ranges::any_of(ordinaryErrors, isIn)) return;
        // Note logs too and so comes back into this handler, but at the info level, where the test
        // above returns at once. Logging an error here would go round without end.
        Note("ERROR " + message.text);
        _hasSeenError = true;
    };
}

void Monkey::Romp(std::uint64_t seed, double seconds) {
    _random = RandomStream(seed);
    // Counted from the present frame, so one romp can follow another.
    const std::int64_t end = _frames + std::llround(seconds * second);
    try {
        while (_frames < end && !_hasSeenError) {
            // A romp of 70 s looks for the way out after about 30 and 60 s and at its end. An act
            // is not cut short, so a check may come somewhat late.
            const std::int64_t check = std::min(end, _frames + 30 * second);
            while (_frames < check && !_hasSeenError) Act();
            if (!_hasSeenError) FindWayOut();
        }
        if (!_hasSeenError) return;
    } catch (const std::exception& error) {
        Note(error.what());
    }
    Moment(fmt::format("monkey-{}", seed));
    // Reached after an unexpected error in the log as well as after an exception.
    FAIL() << fmt::format("The last that it did:\n{}", fmt::join(_lastActs, "\n"));
}

void Monkey::Act() {
    static constexpr struct {
        int weight;
        void (Monkey::*act)();
    } acts[] = {
        {400, &Monkey::PressSomething}, {15, &Monkey::Drum},
        {40, &Monkey::PressTwoAtOnce},  {60, &Monkey::TapAnywhere},
        {60, &Monkey::Swipe},           {20, &Monkey::LeaveFinger},
        {100, &Monkey::HitKey},         {20, &Monkey::LeaveKey},
        {200, &Monkey::Visit},          {30, &Monkey::Idle},
        {20, &Monkey::Pause},           {20, &Monkey::ChangeNetwork},
        {3, &Monkey::Resize},           {4, &Monkey::StartAgain},
    };
    int total = 0;
    for (const auto& each : acts) total += each.weight;
    // The weights add up to 992. Each one is subtracted in turn until the choice falls below zero:
    // 410 less 400 leaves 10, and 10 less 15 is negative, so Drum is chosen. Range must leave out
    // its upper bound, or the walk would run past the table.
    int choice = _random.Range(0, total);
    const auto* chosen = acts;
    while ((choice -= chosen->weight) >= 0) ++chosen;

    (this->*chosen->act)();
    // An act may have told the game to quit. Starting it again lets the romp go on.
    if (GetHost().ShouldQuit()) StartAgain();
}

void Monkey::PressSomething() {
    const std::vector<Object> objects = Pressables();
    if (!objects.empty()) PressOn(*Pick(objects));
    Wait(0, second / 2);
}

/// Taps one place again and again, whatever comes to be there.
void Monkey::Drum() {
    const std::vector<Object> objects = Pressables();
    // A frame has to pass even when there is nothing to press, since Romp ends by counting frames.
    if (objects.empty()) return Step();
    const Object object = Pick(objects);
    Note("drums on " + NameOf(*object));
    // Taken once, before the first tap, so the taps stay there when the object moves or goes.
    const Vector2 point = MiddleOf(*object);
    for (int taps = _random.Range(2, 9); taps > 0; --taps) Tap(point);
}

void Monkey::PressTwoAtOnce() {
    const std::vector<Object> objects = Pressables();
    if (objects.empty()) return Step();
    const Object one = Pick(objects), other = Pick(objects);
    Note(fmt::format("presses {} and {}", NameOf(*one), NameOf(*other)));
    // Both fingers go down before either comes up, and no frame is stepped in between.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        GetHost().SetPointer(0, action, MiddleOf(*one));
        GetHost().SetPointer(secondFinger, action, MiddleOf(*other));
    }
    Wait(2, second / 2);
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(fmt::format("taps ({}, {})", point.x, point.y));
    Tap(point);
}

void Monkey::Swipe() {
    const std::vector<Object> objects = Pressables();
    const Vector2 from = objects.empty() || OneIn(2) ? AnyPoint() : MiddleOf(*Pick(objects));
    const Vector2 to = AnyPoint();
    Note(fmt::format("swipes from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y));
    TouchDown(from);
    const int frames = _random.Range(1, 20);
    // Starts at 1 so that the last move lands exactly on the goal: with 4 frames the parts are
    // 0.25, 0.5, 0.75 and 1.
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    TouchUp(to);
}

/// The finger stays down through the acts that follow.
void Monkey::LeaveFinger() {
    // Lifts the finger that an earlier call left, so at most one rests. Half of the time it stays
    // lifted.
    TouchUp(AnyPoint(), restingFinger);
    const std::vector<Object> objects = Pressables();
    if (objects.empty() || OneIn(2)) return;
    const Object object = Pick(objects);
    Note("rests a finger on " + NameOf(*object));
    TouchDown(MiddleOf(*object), restingFinger);
}

void Monkey::HitKey() {
    // One time in three it may be a key that the game has no use for.
    const Key key = OneIn(3) ? static_cast<Key>(_random.Range(1, KeyCount)) : Pick(gameKeys);
    Note(fmt::format("hits {}", key));
    Hit(key);
    Wait(0, second / 4);
}

void Monkey::LeaveKey() {
    const Key key = Pick(gameKeys);
    Note(fmt::format("holds {}", key));
    Press(key);
}

/// Walks to something of interest, and does there what the world offers.
void Monkey::Visit() {
    const std::optional<Vector3> sight = AnySight();
    if (!sight) {
        const std::vector<Object> objects = Pressables();
        const auto wayOut = std::ranges::find_if(objects, LooksLikeAWayOut);
        // Outside the garden there is nothing to walk to. Taking the way out only half of the time
        // leaves the other acts a chance to play with what is open.
        if (wayOut != objects.end() && OneIn(2)) PressOn(**wayOut);
        return Wait(1, second / 2);
    }
    Note(fmt::format("walks to ({}, {})", sight->x, sight->z));
    Hit(Pick(std::array{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4}));
    WalkFor(_random.Range(second, 6 * second), *sight);
    // A press can bring up a further offer, so it looks again, at most three times, and leaves
    // when there is none.
    for (int tries = 0; tries < 3; ++tries) {
        Wait(5, 20);
        std::vector<Object> offers = Pressables();
        // Keeps what stands in the world and drops the buttons of the screen, which PressSomething
        // covers.
        std::erase_if(offers, std::not_fn(IsInWorld));
        if (offers.empty()) return;
        PressOn(*Pick(offers));
    }
}

void Monkey::Idle() {
    Note("idles");
    Wait(1, 3 * second);
}

void Monkey::Pause() {
    const int away = Pick(std::array{0, 2, 90, 3600, 3 * 86400});
    Note(fmt::format("is away for {} s", away));
    GetHost().SetPaused(true);
    Wait(0, 2);
    // The clock moves while the game is paused, so the game finds the whole absence when it
    // resumes. The advance is given in frames, hence the factor.
    GetHost().WallClock().Advance(std::int64_t{away} * second);
    GetHost().SetPaused(false);
    Step();
}

void Monkey::ChangeNetwork() {
    using enum NetworkReachability;
    Static<Device>().reachability = Pick(std::array{NotReachable, MobileData, LocalNetwork});
    Note(fmt::format("has the network {}", Static<Device>().reachability));
    Step();
}

void Monkey::Resize() {
    constexpr std::pair<int, int> sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {640, 360}};
    ScreenState& screen = Static<ScreenState>();
    std::tie(screen.width, screen.height) = Pick(sizes);
    Note(fmt::format("has a screen of {}x{}", screen.width, screen.height));
    Step();
}

/// It does not wait for the garden, so the start is played with too.
void Monkey::StartAgain() {
    Note("starts the game again");
    Restart(Pick(std::array{0, 60, 7200}));
    Step();
}

void Monkey::FindWayOut() {
    Note("looks for the way out");
    // A key or finger still held would steer the gardener and disturb the walking test below.
    LetGo();
    for (int tries = 0; !CanWalk(); ++tries) {
        // Each try lasts at least half a second, so this gives up after a minute or more. Romp
        // catches the exception and reports the last acts.
        if (tries > 120) throw std::runtime_error("It cannot get back to the garden.");
        const std::vector<Object> objects = Pressables();
        const auto wayOut = std::ranges::find_if(objects, LooksLikeAWayOut);
        if (wayOut != objects.end()) {
            PressOn(**wayOut);
        } else if (tries % 4 == 3) {
            Swipe(); // It may have been scrolled out of view.
        } else if (!objects.empty() && !IsInGarden()) {
            PressOn(*Pick(objects));
        }
        RunFor(0.5);
    }
}

bool Monkey::CanWalk() {
    if (!IsInGarden()) return false;
    const Vector3 before = Gardener().Position();
    const Key key = Pick(walkingKeys);
    Press(key);
    // A third of a second must carry the gardener more than 0.5 units. An obstacle may block the
    // one direction chosen, in which case FindWayOut calls again and another key may be drawn.
    Step(second / 3);
    Release(key);
    // The garden is checked again, and first, because the steps may have ended it and the
    // gardener's position is only wanted while he is there.
    return IsInGarden() && glm::distance(before, Gardener().Position()) > 0.5f;
}

void Monkey::LetGo() {
    for (const Key key : gameKeys) GetHost().SetKey(key, false);
    TouchUp(AnyPoint(), restingFinger);
}

void Monkey::WalkFor(int frames, Vector3 goal) {
    constexpr int stride = 6; // Frames between two looks.
    // The camera and the character are looked up before each stride, as a step may have taken them
    // away.
    for (; frames > 0 && Camera::Main() && FindObjectOfType<Character>(); frames -= stride) {
        const Vector3 way = goal - Gardener().Position();
        // Height is ignored, so a goal above or below the ground can still be reached.
        if (std::hypot(way.x, way.z) < 0.8f) break;
        HeadFor(goal);
        if (OneIn(20)) Hit(Key::Space);
        Step(stride);
    }
    // Reached after arrival, after the time is up and after the character is gone alike.
    HeadFor({});
}

void Monkey::PressOn(const GameObject& object) {
    // Noted before the tap, so a press that fails is still the last act listed.
    Note("presses " + NameOf(object));
    ++pressed[NameOf(object)];
    Tap(MiddleOf(object));
}

void Monkey::Wait(int fewestFrames, int mostFrames) {
    // Range leaves out its upper bound, hence the 1: Wait(5, 20) steps 5 to 20 frames.
    Step(_random.Range(fewestFrames, mostFrames + 1));
}

void Monkey::Note(std::string what) {
    Log::Info("[Monkey] {}", what);
    _lastActs.push_back(fmt::format("frame {}: {}", _frames, what));
    // Keeps the newest 25; the 26th pushes out the oldest.
    if (_lastActs.size() > 25) _lastActs.pop_front();
}

bool Monkey::IsInGarden() {
    // All three are needed: there is a character, time is running, and the settings button can be
    // pressed, so nothing stands in its way.
    return FindObjectOfType<Character>() && Time::TimeScale() > 0 &&
           CanPress("RightButtons/Settings");
}

std::vector<Monkey::Object> Monkey::Pressables() {
    std::vector<Object> objects;
    for (const Canvas* canvas : Canvas::All()) {
        // The search below a root canvas also reaches the canvases nested in it. Searching those
        // again would list their objects twice and make them likelier to be picked.
        if (!canvas->IsRoot()) continue;
        for (const Ref<RectTransform>& rect :
             canvas->GetGameObject().GetComponentsInChildren<RectTransform>()) {
            if (IsPressable(rect->GetGameObject())) objects.emplace_back(rect->GetGameObject());
        }
    }
    return objects;
}

Vector2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same seed could then give different points.
    const int x = _random.Range(0, Screen::Width());
    return Vector2(x, _random.Range(0, Screen::Height()));
}

std::optional<Vector3> Monkey::AnySight() {
    if (!IsInGarden()) return std::nullopt;
    const auto placeOf = [](const auto& thing) { return thing->GetTransform().Position(); };
    const auto distance = [&](const auto& thing) {
        return glm::distance(placeOf(thing), Gardener().Position());
    };
    // The chances apply one after another: a quarter go beside the conveyor, an eighth of the
    // rest, about 9% of all, to a place cell, and about 5% to the pond. What remains goes mostly
    // to the cells.
    if (OneIn(4)) return placeOf(FindObjectOfType<Conveyor>()) + WorldRight * 2.0f;
    if (OneIn(8)) return placeOf(Pick(FindObjectsOfType<PlaceCell>()));
    if (OneIn(12)) return placeOf(FindObject("Pond"));
    if (const Ref<Pickup> pickup = FindObjectOfType<Pickup>(); pickup && OneIn(20))
        return placeOf(pickup);

    std::vector<Ref<GardenCell>> cells = FindObjectsOfType<GardenCell>();
    // The stable sort keeps cells at equal distance in their found order, which helps a seed to
    // repeat.
    std::ranges::stable_sort(cells, {}, distance);
    // Picks among the nearest cells, as many as one plot has. At least that many must exist, since
    // first does not accept a count beyond the size.
    return placeOf(Pick(std::span(cells).first(cellsPerPlot)));
}

} // namespace Testing
