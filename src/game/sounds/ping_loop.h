#pragma once

#include "engine/core/object.h"
#include "game/namespaces.h"

namespace Game::Scripts::Sounds {

class Sound;

/// Keeps a looping sound going only while something keeps happening: a ping resumes it, and it
/// pauses again once the pings have stopped for a while. The sound owns it.
class PingLoop : public Object {
public:
    static constexpr float defaultTimeToStop = 0.5f;

    explicit PingLoop(Sound& sound) : _sound(sound) {}

    /// `timeToStop` is in scaled seconds.
    void StartPinging(float timeToStop);
    void StopPinging();
    void Ping();

private:
    void Update();

    Sound& _sound;
    bool _isWorking = false;
    bool _soundTrigger = false;
    float _timeToStop = defaultTimeToStop;
    bool _isSoundActive = false;
    float _soundTimePassed = 0;
};

} // namespace Game::Scripts::Sounds
