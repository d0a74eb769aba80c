/*
 * Wraps one stream whose start may be delayed. Volume, loop, speed and pause calls pass through
 * `WhenStarted`, which runs them at once or queues them for `StartAfter`. A tracked source is
 * followed on each frame's update from `FrameSignals`. Natural ends and stops meet in
 * `OnStreamEnded`, which drops the subscriptions and raises `onComplete`.
 */
#include "game/sounds/sound.h"

#include <utility>

#include "engine/render/camera.h"
#include "game/facades/audio_controller.h"
#include "game/sounds/frame_signals.h"

namespace Game::Scripts::Sounds {

Sound& Sound::OnComplete(CallBack callback) {
    onComplete += std::move(callback);
    return *this;
}

Ref<AudioSource> Sound::GetAudioSource() const {
    Ref<AudioSource> source;
    _soundTracker.TryGetSource(source);
    return source;
}

void Sound::Play(StreamGroup group) {
    _group = group;
    _soundTracker = AudioController::PlaySound(_name, group, 1, false);
    // The stop covers every way to end. The completion listener marks the sound as awaited, which
    // keeps a solo group from cutting it off.
    const Action<> ended = {this, &Sound::OnStreamEnded};
    _soundTracker.OnComplete(ended).OnStop(ended);
    // Volume changes go through `_volume`, so it has to be given the new stream at each start.
    _volume.SetTracker(_soundTracker);
}

void Sound::PlayWithDelay(float delay, StreamGroup group) {
    // Written as a negation so that a NaN delay also starts the sound at once.
    if (!(delay > 0)) return Play(group);
    _group = group;
    _waitingDelay = true;
    Coroutine::Start(StartAfter(delay), *this);
}

Routine Sound::StartAfter(float delay) {
    co_yield WaitForSecondsRealtime(delay);
    // A stop during the wait lowers the flag, and the sound then never starts.
    if (!std::exchange(_waitingDelay, false)) co_return;

    Play(_group);
    // The flag is already down, so a setter called from one of these runs directly instead of
    // joining the queue.
    for (const Action<>& operation : std::exchange(_delayedActions, {})) operation();
    // Comes last, so for a tracked sound the distance decides the volume, whatever a queued
    // `SetVolume` asked for.
    ApplyDistance();
}

Sound& Sound::WhenStarted(Action<> operation) {
    if (_waitingDelay) {
        _delayedActions.push_back(std::move(operation));
    } else {
        operation();
    }
    return *this;
}

Sound& Sound::SetVolume(float value, float time) {
    return WhenStarted([this, value, time] { _volume.SetVolume(value, time); });
}

Sound& Sound::Loop(bool ping, float soundTime) {
    return WhenStarted([this, ping, soundTime] {
        if (ping) _pingLoop.StartPinging(soundTime);
        _soundTracker.Loop(true);
    });
}

Sound& Sound::Unloop() {
    return WhenStarted([this] { _soundTracker.Loop(false); });
}

Sound& Sound::SetSpeed(float speed) {
    return WhenStarted([this, speed] { _soundTracker.Pitch(speed); });
}

Sound& Sound::SetLoops(int count) {
    return WhenStarted([this, count] { _soundTracker.Loops(count); });
}

Sound& Sound::Pause() {
    return WhenStarted([this] { _soundTracker.Pause(true); });
}

Sound& Sound::Continue() {
    return WhenStarted([this] { _soundTracker.Pause(false); });
}

Sound& Sound::TrackSource(Ref<Transform> source, float maxVolumeTracking) {
    if (!source) {
        StopTrackingSource();
        return *this;
    }
    // A further call swaps the source without subscribing twice.
    if (!std::exchange(_isTrackingSound, true)) {
        FrameSignals::Instance().OnUpdate += {this, &Sound::FollowSource};
    }
    _maxVolumeTracking = maxVolumeTracking;
    _source = source;
    _mainCamera = Camera::Main();
    // Left to the next update, a far sound would be heard at full volume for a frame.
    ApplyDistance();
    return *this;
}

void Sound::StopTrackingSource() {
    if (std::exchange(_isTrackingSound, false)) {
        FrameSignals::Instance().OnUpdate -= {this, &Sound::FollowSource};
    }
    _source = nullptr;
}

Sound& Sound::SetMaxHearDistance(float distance) {
    _maxHearDistance = distance;
    ApplyDistance();
    return *this;
}

void Sound::FollowSource() {
    // `StopTrackingSource` unsubscribes when it clears the source, so an empty one here means that
    // the object was destroyed.
    if (_mainCamera && !_source) return StopSound();
    ApplyDistance();
}

void Sound::ApplyDistance() {
    if (!_mainCamera || !_source) return;
    const Vector2 offset(_source->Position() - _mainCamera->GetTransform().Position());
    const float distance = glm::length(offset);
    // At distance 6 of 15 the nearness is 0.6, and a maximum volume of 0.5 gives 0.3. A hearing
    // distance of 0 gives silence and is never divided by.
    const float nearness = distance < _maxHearDistance ? 1 - distance / _maxHearDistance : 0;
    _volume.SetVolume(nearness * _maxVolumeTracking, 0);
}

void Sound::Release(float time) {
    // Tracking sets the volume every frame, which would cancel the fade.
    StopTrackingSource();
    _volume.SetVolume(0, time, {this, &Sound::StopSound});
}

void Sound::StopSound() {
    // Listeners may drop the last pointer to this sound while it is still working. Locking the
    // weak pointer gives null, where `shared_from_this` would throw, for a sound that no shared
    // pointer owns.
    const auto keepAlive = weak_from_this().lock();
    _soundTracker.Stop();
    // A sound still waiting for its delay has no stream to report the end. After a stream that did
    // report it, this call finds the event already emptied.
    OnStreamEnded();
}

void Sound::OnStreamEnded() {
    // A listener of the first call may have started the sound again.
    if (IsPlaying()) return;

    const auto keepAlive = weak_from_this().lock(); // The controller lets go of it below.
    _waitingDelay = false;
    _delayedActions.clear();
    _pingLoop.StopPinging();
    StopTrackingSource();
    // The event is emptied before it is raised, so each listener is called once, and one added
    // meanwhile belongs to the next run.
    std::exchange(onComplete, {})();
}

} // namespace Game::Scripts::Sounds
