#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/wait.h"
#include "engine/audio/audio_source.h"
#include "qor/namespaces.h"

namespace Qor::Audio {

class AudioStream;

/// A light handle on one playing sound; copy it freely. It becomes empty when that sound stops, and
/// stays so when the stream goes on to play another. Nothing that is asked of it ever throws.
class PlayingSound {
public:
    static const PlayingSound Empty;
    /// What an empty handle answers for its length and the time left, in seconds.
    static constexpr float emptyLength = 0.1f;
    static constexpr std::string_view wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. "
        "Under these conditions, the event will never be triggered.\nYou can use the Onstop event "
        "that will be triggered when sound is interrupted.\nThe subscription will still be "
        "successful if you are confident that you are doing.";

    PlayingSound() = default;
    /// Empty unless the stream is playing.
    explicit PlayingSound(AudioStream& stream);

    /// A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound MixerGroup(Ref<AudioMixerGroup> group) const;
    PlayingSound Mute(bool mute) const;
    PlayingSound Time(float seconds) const;
    PlayingSound Loop(bool loop) const;
    /// Negative is endless. Only a sequence can be given a count above 1 once it has started.
    PlayingSound Loops(int count) const;
    PlayingSound Pause(bool pause) const;
    PlayingSound FadeVolume(float target, float duration, Action<> callback = {}) const;

    /// For when the sound ends by itself. On an empty handle it runs on the next frame.
    PlayingSound OnComplete(Action<> action) const;
    /// For when the sound stops, whatever the reason. On an empty handle it runs on the next frame.
    PlayingSound OnStop(Action<> action) const;

    void Stop() const;
    void Stop(float fade_duration) const;
    /// Lets go of the sound, which plays on.
    void Dispose() { _stream = nullptr; }

    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    float Pitch() const;
    Ref<AudioMixerGroup> MixerGroup() const;
    bool Mute() const;
    bool Loop() const { return Loops() == -1; }
    int Loops() const;
    bool IgnoreListenerPause() const;
    Ref<AudioClip> Clip() const;
    float Length() const;
    float TimeLeft() const;
    float Time() const;
    explicit operator float() const { return TimeLeft(); }

    /// Only a pooled source is given out.
    bool TryGetSource(Ref<AudioSource>& source) const;

    /// True while there is something to wait for: the sound, or a scene transition that bars
    /// sounds.
    bool MoveNext() const;
    /// A routine may yield the handle, and goes on when `MoveNext` is false.
    operator Engine::Wait() const;
    PlayingSound Wait() const { return *this; }

    /// All empty handles are equal under `==`, but not under `Equals`.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    bool Equals(const PlayingSound& other) const { return other.IsPlaying() && *this == other; }
    size_t GetHashCode() const { return std::hash<AudioStream*>()(Stream()); }

private:
    /// Null when the handle is empty.
    AudioStream* Stream() const;
    /// The same, with a note in the log for a caller that comes too late.
    AudioStream* Access() const;
    AudioSource* Source() const;

    Ref<AudioStream> _stream;
    std::uint64_t _playNumber = 0;
    bool _allowWarnings = false;
};

} // namespace Qor::Audio
