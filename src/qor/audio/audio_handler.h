#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "qor/audio/clip_list.h"
#include "qor/audio/playing_sound.h"

namespace Qor::Audio {

class AudioStreamContainer;

/// Marks a number as the index of an audio group; it has no effect while the game runs.
using AudioGroupIndexAttribute = int;

/// What a request asks for.
struct PlaySettings {
    bool loop = false;
    float volume = 1;
    AudioGroupIndexAttribute stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;     ///< Plays on while the listener is paused.
    bool managed_call_stop = true; ///< The end of a single clip completes the stream.
    int repeats = 0;               ///< 0 and 1 play once; a negative count never ends.
    float pitch = 1;
    float start_time = 0;         ///< Seconds into the clip.
    std::vector<float> intervals; ///< The pause before each clip, and perhaps one after the last.
    Ref<AudioMixerGroup> mixer_group;
    std::vector<Action<>> complete_action;
    std::vector<Action<>> stop_action;
    std::vector<Ref<AudioClip>> audio_clips;
};

/// A request to play, shaped fluently and then started:
///
///     AudioControllerBase::Play("Cat").LikeVoice().Pitch(1.2f).Start();
class AudioHandler {
public:
    explicit AudioHandler(ClipList clips);

    // These are refused, with an error in the log, while the request's sound plays.
    AudioHandler& Group(AudioGroupIndexAttribute index);
    /// The same by a game's own names for the groups.
    template <class Enum>
        requires std::is_enum_v<Enum>
    AudioHandler& Group(Enum group) {
        return Group(static_cast<int>(group));
    }
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    AudioHandler& IgnorePause(bool ignore);
    AudioHandler& Intervals(std::vector<float> intervals);
    /// Lengthens the pauses that there are, or sets them when there are none.
    AudioHandler& AddIntervals(const std::vector<float>& intervals);
    /// When false and the group plays this sound already, the request adjusts that one.
    AudioHandler& AllowDuplicate(bool allow);
    AudioHandler& StartTime(float seconds);

    // These go to the sound while it plays.
    /// A negative volume means 1.
    AudioHandler& Volume(float volume);
    AudioHandler& Loop(bool loop);
    AudioHandler& Loops(int count);
    AudioHandler& Pitch(float pitch);
    AudioHandler& MixerGroup(Ref<AudioMixerGroup> group);
    AudioHandler& OnComplete(Action<> action);
    AudioHandler& OnStop(Action<> action);

    AudioHandler& SetVolume(float volume) { return Volume(volume); }
    AudioHandler& SetLoop(bool loop) { return Loop(loop); }
    AudioHandler& SetPitch(float pitch) { return Pitch(pitch); }
    AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> values) { return Intervals(std::move(values)); }
    AudioHandler& SetMixerGroup(Ref<AudioMixerGroup> group) { return MixerGroup(group); }
    /// Deprecated, and without effect: pass the source to `Start`.
    AudioHandler& Source(Ref<AudioSource>) { return *this; }

    /// The stream then stays taken after its clip has ended, until someone stops it.
    AudioHandler& DisableManagedStopCall();
    /// Silences the editor's complaint about a request that is never started.
    AudioHandler& DisableWarning();

    bool Loop() const { return _settings.loop; }
    float Pitch() const { return _settings.pitch; }
    float Volume() const { return _settings.volume; }
    const PlaySettings& Settings() const { return _settings; }
    /// Seconds for one pass through the clips, without the pause after the last.
    float CalculateFullLength() const;

    /// Starts on a pooled source, or on the caller's (deprecated). When nothing can play, the
    /// handle is empty and the callbacks still run, later.
    PlayingSound Start(Ref<AudioSource> source = nullptr) { return InternalStart(source); }
    PlayingSound Play(Ref<AudioSource> source = nullptr) { return Start(source); }
    /// Starts unless the request's sound is playing.
    PlayingSound Playing() { return _playingSound.IsPlaying() ? _playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// Likewise, and gives the seconds to go.
    explicit operator float();

    /// Speaks in the voice group, telling `animation_action` when the mouth opens and closes. None
    /// when the group is muted.
    std::optional<PlayingSound> StartPhrase(Action<bool> animation_action = {});

private:
    class StartReminder;

    bool CanChange(std::string_view what) const;
    PlayingSound InternalStart(Ref<AudioSource> source);
    PlayingSound StartIn(AudioStreamContainer& group, Ref<AudioSource> source);
    PlayingSound Adjust(const PlayingSound& duplicate) const;

    PlaySettings _settings;
    PlayingSound _playingSound;
    std::shared_ptr<StartReminder> _reminder; ///< In the editor only; copies share it.
};

} // namespace Qor::Audio
