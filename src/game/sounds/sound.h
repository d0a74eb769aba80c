#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/facades/stream_group.h"
#include "game/sounds/ping_loop.h"
#include "game/sounds/sound_volume.h"

namespace Engine {
class Camera;
}

namespace Game::Scripts::Sounds {

/// One sound of the game, from `SoundsController`. It plays on when the pointer to it is dropped,
/// and everything here is harmless once it has ended.
class Sound : public Object, public std::enable_shared_from_this<Sound> {
public:
    using CallBack = Action<>;

    explicit Sound(std::string name) : _name(std::move(name)) {}
    Sound(const Sound&) = delete;

    /// Raised once, when the sound ends for whatever reason.
    Event<> onComplete;
    Sound& OnComplete(CallBack callback);

    const std::string& Name() const { return _name; }
    StreamGroup Group() const { return _group; }
    bool IsPlaying() const { return _soundTracker.IsPlaying(); }
    float GetLength() const { return _soundTracker.Length(); }
    Ref<AudioSource> GetAudioSource() const;

    void Play(StreamGroup group);
    /// `delay` is in seconds of real time.
    void PlayWithDelay(float delay, StreamGroup group);

    // During a delayed start these wait, and then apply in the order in which they were called.
    Sound& SetVolume(float value, float time = 0);
    /// With `ping`, the sound pauses `soundTime` after each last `Ping`.
    Sound& Loop(bool ping = false, float soundTime = PingLoop::defaultTimeToStop);
    Sound& Unloop();
    Sound& SetSpeed(float speed);
    Sound& SetLoops(int count);
    Sound& Pause();
    Sound& Continue();

    void Ping() { _pingLoop.Ping(); }

    /// From now on the volume falls with the distance between `source` and the main camera,
    /// measured on X and Y only. The sound stops when `source` is destroyed.
    Sound& TrackSource(Ref<Transform> source, float maxVolumeTracking = 1);
    void StopTrackingSource();
    /// Where a tracked sound falls silent.
    Sound& SetMaxHearDistance(float distance);

    /// Fades out over `time` seconds, then stops.
    virtual void Release(float time = 0);
    void StopSound();

private:
    Sound& WhenStarted(Action<> operation);
    Routine StartAfter(float delay);
    void FollowSource();
    void ApplyDistance();
    void OnStreamEnded();

    std::string _name;
    bool _waitingDelay = false;
    PlayingSound _soundTracker;
    std::vector<Action<>> _delayedActions;
    bool _isTrackingSound = false;
    Ref<Transform> _source;
    float _maxHearDistance = 15;
    Ref<Camera> _mainCamera;
    PingLoop _pingLoop{*this};
    float _maxVolumeTracking = 1;
    SoundVolume _volume;
    StreamGroup _group = StreamGroup::FX;
};

} // namespace Game::Scripts::Sounds
