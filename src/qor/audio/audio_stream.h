#pragma once

#include <memory>
#include <string>

#include "engine/async/coroutine.h"
#include "qor/audio/audio_sequence_stream.h"
#include "qor/audio/playing_sound.h"
#include "qor/core/safe_event.h"

namespace Qor::Audio {

class AudioStreamContainer;
struct PlaySettings;

/// One audio source of a group: pooled, or lent by a caller for the length of one sound. The group
/// owns it. Callers hold a `PlayingSound` instead.
class AudioStream : public Object, public std::enable_shared_from_this<AudioStream> {
public:
    /// Makes a stream and binds it to the group.
    static AudioStream& Create(AudioSource& source, AudioStreamContainer& group);

    /// Raised once when the sound ends by itself, after `OnStop`.
    Event<> OnComplete;
    /// Raised once when the sound stops, whatever the reason.
    SafeEvent<Action<>> OnStop;

    PlayingSound Play(const AudioHandler& request, bool single);
    /// Starts one clip on the source. False when the clip or the source is not there to play.
    bool PlayClip(Ref<AudioClip> clip);
    void Pause(bool pause);
    /// Fades out first, for no longer than the sound has left.
    void Stop(float fade_duration);
    void Stop();
    /// The natural end.
    void CompleteStream();

    /// Completes the stream when its source has run out.
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();

    void SetVolume(float volume);
    /// Replaces a running change, whose callback is dropped.
    void SetSmoothVolume(float duration, float target, Action<> callback);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void SetLoops(int count);
    void SetOutputMixerGroup(Ref<AudioMixerGroup> group);
    /// Applies the group's factor, volume times multiplier, to the source.
    void OnGroupVolume(float groupVolume);
    /// Works out the source's volume, mute and pitch afresh from the stream's and the group's.
    void RefreshSource();

    /// False once the source is gone.
    explicit operator bool() const { return static_cast<bool>(_src); }
    Ref<AudioSource> Source() const { return _src; }
    /// Tells one sound on this stream from the next.
    std::uint64_t PlayNumber() const { return _playNumber; }
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsMuted() const { return _mute_self; }
    bool IsSequence() const { return _sequence_playing != nullptr; }
    bool IsAttachedTo(Ref<GameObject> object) const;
    bool IsPooled() const;
    /// A sound that ignores the listener's pause ignores the time scale too.
    bool RunsOnRealTime() const { return _src && _src->ignoreListenerPause; }
    /// Case does not matter.
    bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
    float Volume() const { return _volume_self; }
    float Pitch() const { return _pitch_self; }
    int Loops() const;
    float GetTimeLeft() const;
    float GetLength() const;
    std::string GetClipName() const;

private:
    AudioStream(AudioSource& source, AudioStreamContainer& group)
        : _src(source), _container(group) {}

    void TakeOver(const PlaySettings& settings);
    void PlaySingle(const PlaySettings& settings);
    void PlaySequence(const AudioHandler& request);
    Routine CompleteAtEnd();
    Routine GlideVolume(float duration, float target, Action<> callback);
    void LogClip(std::string_view message, bool error = false) const;

    Ref<AudioSource> _src;
    AudioStreamContainer& _container;
    std::uint64_t _playNumber = 0;
    bool _playing = false;
    bool _paused = false;
    bool _mute_self = false;
    float _volume_self = 1;
    float _pitch_self = 1;
    std::unique_ptr<AudioSequenceStream> _sequence_playing;
    Coroutine _sound_stop_monitor;
    Coroutine _smooth_volume_change_action;
};

} // namespace Qor::Audio
