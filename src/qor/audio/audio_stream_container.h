#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/coroutine.h"
#include "qor/audio/audio_group_settings.h"
#include "qor/audio/playing_sound.h"
#include "qor/core/safe_event.h"

namespace Qor::Audio {

/// One audio group: a pool of streams with a volume and a mute flag that can be saved. It lasts
/// for the whole run, as does the scene object that holds its sources.
class AudioStreamContainer : public Object {
public:
    /// Lets a player outside the pool add its own sounds of that name, or of any name when it is
    /// empty, to a count.
    using CounterCallback = Event<std::string_view, int&>;

    AudioStreamContainer(std::string name, const AudioGroupSettings& settings);

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    /// Raised with the volume times the multiplier.
    Event<float> OnGroupVolumeChanged;
    SafeEvent<Action<bool>> OnGroupMuted;

    const std::string& Name() const { return _stream_type_name; }
    Ref<GameObject> Holder() const { return _src_parent; }
    bool IsMusicLike() const { return _group_settings.isMusicLike; }

    float Volume() const { return _volume; }
    float VolumeMultiplierForStreams() const { return _volume * _group_settings.volume_multiplier; }
    void SetVolume(float volume, bool save_prefs = false);
    /// Fades in steps of a fifth of a second of real time; the target is saved at once.
    void SetVolume(float volume, float duration, bool save_prefs);

    bool IsMuted() const { return _mute; }
    void Mute(bool param, bool save_prefs);

    /// In a solo group, a new sound stops the others.
    bool Solo() const { return _solo_playing; }
    void SetSolo(bool solo) { _solo_playing = solo; }

    /// Whether the pitches follow the time scale.
    bool HandleTimeScale() const { return _handle_time_scale; }
    void SetHandleTimeScale(bool handle);

    /// Gives the number of sounds stopped. A sequence is stopped for any clip that it holds.
    int StopSound(std::string_view name, float fade_duration);
    void StopSounds(float fade_duration);
    /// Deprecated: use `StopSounds`.
    void Release() { StopSounds(0); }

    bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence) const;
    bool IsSoundPlayingAny() const;
    std::optional<PlayingSound> GetPlaying(std::string_view name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    /// Applies the solo rule. Called before every start.
    void OnPrepareNewSound();
    /// An idle pooled stream; the pool grows when there is none.
    AudioStream& GetEmpty();
    void BindStream(std::shared_ptr<AudioStream> stream);
    void UnbindStream(const AudioStream& stream);

private:
    void SaveVolume(float volume) const;
    Routine FadeVolume(float target, float duration);
    void RefreshStreams();
    int CountWith(const CounterCallback& event, std::string_view name, int count) const;
    void ReportCrowdedPool() const;

    std::string _stream_type_name;
    AudioGroupSettings _group_settings;
    Ref<GameObject> _src_parent;
    std::vector<std::shared_ptr<AudioStream>> _elements;
    float _volume;
    bool _handle_time_scale = false;
    bool _mute;
    bool _solo_playing;
    Coroutine _fadeVolumeAction;
};

} // namespace Qor::Audio
