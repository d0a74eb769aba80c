/*
 * Turns pings into pause and resume calls on one sound: `Ping` only raises a flag, which the next
 * frame's `Update` acts on.
 */
#include "game/sounds/ping_loop.h"

#include "engine/core/time.h"
#include "game/sounds/frame_signals.h"
#include "game/sounds/sound.h"

namespace Game::Scripts::Sounds {

void PingLoop::StartPinging(float timeToStop) {
    _timeToStop = timeToStop;
    // A repeated call changes the timeout but must not subscribe a second time.
    if (std::exchange(_isWorking, true)) return;
    FrameSignals::Instance().OnUpdate += {this, &PingLoop::Update};
}

void PingLoop::StopPinging() {
    if (!std::exchange(_isWorking, false)) return;
    FrameSignals::Instance().OnUpdate -= {this, &PingLoop::Update};
}

void PingLoop::Ping() {
    _soundTrigger = true;
    _soundTimePassed = 0;
}

void PingLoop::Update() {
    if (std::exchange(_soundTrigger, false)) {
        _sound.Continue();
        _soundTimePassed = 0;
        _isSoundActive = true;
    }
    if (!_isSoundActive) return;

    // With a timeout of 0.5 and frames of 0.25, the pause comes two updates after the ping's own.
    if (_soundTimePassed >= _timeToStop) {
        _sound.Pause();
        _isSoundActive = false;
    }
    _soundTimePassed += Time::DeltaTime();
}

} // namespace Game::Scripts::Sounds
