#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// A fader that any number of sources can share.
class AudioMixerGroup : public Asset {
public:
    float volume = 1;
    CLASS_FIELDS(AudioMixerGroup, Asset, volume);
};

/// Plays one clip at a time, in real time whatever the time scale. What is set during a frame is
/// heard from the end of that frame, so a sound can be started first and adjusted afterwards.
/// Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    float volume = 1; ///< From 0 to 1.
    float pitch = 1;  ///< The speed, up to 8. Its sign does not matter, and 0 holds the sound.
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    /// Heard from where its object is, and the fainter the further that is from the listener.
    bool spatial = false;
    Ref<AudioMixerGroup> mixerGroup;

    using Self = AudioSource;
    void Fields(FieldList& fields) override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Stops the source.
    void SetClip(Ref<AudioClip> clip);

    /// Starts from the beginning, or from where `SetTime` has put a stopped source. Nothing happens
    /// while the source is disabled or has no playable clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// True even while it is silent or the listener is paused.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }

    /// The play position, in seconds of the clip.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioOutput;

    enum class State { Stopped, Playing, Paused };

    Ref<AudioClip> _clip;
    State _state = State::Stopped;
    double _time = 0;
    unsigned _jumps = 0; ///< Counts restarts and seeks, after which the voice must start anew.
    bool _isListed = false;
};

} // namespace Engine
