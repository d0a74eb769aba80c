#pragma once

#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/scene_manager.h"
#include "game/economy/item_config.h"
#include "support/game_test.h"
#include "support/garden_saves.h"

namespace Testing {

/// Plays the shipped game as a player does: it acts through keys and fingers alone, and looks at
/// the scene only to see where things are. What it cannot do in fair time, it throws about.
///
/// With TEST_PICTURES=folder in the environment, each `Moment` leaves a picture there.
class PlayTest : public GameTest {
protected:
    enum class Steering { Keys, Joystick };

    /// A test begins with one of the `Play`s.
    void SetUp() override {}

    /// These start a run, and return once the garden is in view.
    void Play();
    void Play(const PlayerProgress& save);
    void PlayAgain(std::int64_t secondsAway = 0);

    void Moment(std::string_view name);

    // What the player sees.

    static int Coins();
    static Engine::Transform& Gardener();
    static Engine::Transform& Plot(int plot);
    static Engine::Transform& Cell(int plot, int cell);
    /// The corners of the line that a tutorial draws; none while there is no line.
    static std::vector<Engine::Vector3> GuideLine();
    /// The nearest button in the world that says `label` and can be tapped; of `owner`, if given.
    static Engine::Ref<Engine::GameObject> WorldButton(std::string_view label,
                                                       const Engine::Transform* owner = nullptr);

    // Single acts.

    /// Finds its way round obstacles, and closes whatever pops up meanwhile.
    void WalkTo(Engine::Vector3 goal, Steering steering = Steering::Keys);
    /// Heads straight for the goal, whatever lies between, until it is there or `stop` holds.
    void WalkTowards(Engine::Vector3 goal, const std::function<bool()>& stop = {},
                     Steering steering = Steering::Keys);
    /// Turns the keys or the joystick towards the goal, and leaves them so. Without one, lets go.
    void HeadFor(std::optional<Engine::Vector3> goal, Steering steering = Steering::Keys);
    /// Waits a moment for such a `WorldButton`, and taps it.
    void TapButton(std::string_view label, const Engine::Transform* owner = nullptr);
    /// Taps the first hotbar slot with an item of that type, unless one is in the hand already.
    void Hold(Game::Scripts::ItemType type);
    /// Sits out an advert break, and closes any window or advert that is in the way.
    void ClearInterruptions();

    // Errands.

    /// Waits at the belt for an egg that costs no more than that, and buys it.
    void BuyEgg(int mostCoins = std::numeric_limits<int>::max());
    void PlaceEgg(int plot, int cell);
    /// Waits until the cell's egg is ripe, opens it and sees the roll through.
    void OpenEgg(int plot, int cell);
    /// Walks into every pet.
    void CollectCoins();

    template <class Service>
    static Service& Get() {
        return Engine::Installer::GetContainer().Resolve<Service>();
    }
    static PlayerProgress& Progress();

private:
    void WaitForGarden();
    void Await(const std::function<bool()>& condition, double limitSeconds, std::string_view what);

    std::optional<Engine::Vector2> _stickCentre; ///< While the thumb is on the joystick.
};

} // namespace Testing
