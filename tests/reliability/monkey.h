#pragma once

#include <deque>
#include <map>

#include "engine/core/random.h"
#include "support/play_test.h"

namespace Testing {

/// A player with no plan, who presses whatever can be pressed, wanders to whatever is of interest,
/// leaves fingers and keys down, and has a phone that comes and goes. Its choices depend on its
/// seed and on what it sees, and on nothing else.
class Monkey : public PlayTest {
protected:
    Monkey();

    /// Plays the running game for that long. Twice a minute it must find its way back to a garden
    /// in which it can walk, and throws if it cannot. It stops early at an error in the log.
    void Romp(std::uint64_t seed, double seconds);

    /// How often it has pressed each thing, by the last two names of its path.
    std::map<std::string, int> pressed;

private:
    using Object = Engine::Ref<Engine::GameObject>;

    void Act();
    void PressSomething();
    void Drum();
    void PressTwoAtOnce();
    void TapAnywhere();
    void Swipe();
    void LeaveFinger();
    void HitKey();
    void LeaveKey();
    void Visit();
    void Idle();
    void Pause();
    void ChangeNetwork();
    void Resize();
    void StartAgain();

    void FindWayOut();
    bool CanWalk();
    void LetGo();
    void WalkFor(int frames, Engine::Vector3 goal);
    void PressOn(const Engine::GameObject& object);
    void Wait(int fewestFrames, int mostFrames);
    void Note(std::string what);

    static bool IsInGarden();
    static std::vector<Object> Pressables();
    Engine::Vector2 AnyPoint();
    std::optional<Engine::Vector3> AnySight();
    bool OneIn(int times) { return _random.Range(0, times) == 0; }
    template <class List>
    auto Pick(const List& list) {
        return *(std::begin(list) + _random.Range(0, static_cast<int>(std::size(list))));
    }

    void Register() override;

    Engine::RandomStream _random;
    std::int64_t _frames = 0; ///< Over all runs.
    bool _hasSeenError = false;
    std::deque<std::string> _lastActs;
};

} // namespace Testing
