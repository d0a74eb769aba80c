/*
 * Collects the settings of a play request and turns them into a playing sound. Setters write to
 * _settings until the sound plays; from then on some pass the change to _playingSound, while those
 * guarded by CanChange refuse it with an error. InternalStart settles whether anything may play at
 * all, and StartIn whether to adjust a sound already running or to take a stream. In the editor, a
 * request with clips also carries a reminder that complains if it is dropped unstarted.
 */
#include "qor/audio/audio_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/device/application.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_log.h"
#include "qor/audio/audio_stream.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/next_frame_call.h"

namespace Qor::Audio {
namespace {

/// Scaled seconds until a request that a scene transition has barred reports its stop.
constexpr float barredStopDelay = 1;

} // namespace

/// Complains, naming where the request was made, if the last copy of it goes unstarted.
class AudioHandler::StartReminder {
public:
    explicit StartReminder(const ClipList::Caller& caller)
        : start_call_stack(fmt::format("{} at {}:{}", caller.function_name(), caller.file_name(),
                                       caller.line())) {}

    ~StartReminder() {
        // An empty text means the reminder was called off, which is how DisableWarning silences
        // it.
        if (start_call_stack.empty()) return;
        Log::Error("Sound won't be played because you did not call Start()\n" + start_call_stack);
    }

    std::string start_call_stack;
};

AudioHandler::AudioHandler(ClipList clips)
    : _settings{.intervals = std::move(clips.intervals), .audio_clips = std::move(clips.clips)} {
    if (Application::IsEditor() && !_settings.audio_clips.empty()) {
        // Copies of the request share this object, so starting one of them settles it for all. The
        // caller can still be read, as only the intervals and clips were moved out.
        _reminder = std::make_shared<StartReminder>(clips.caller);
    }
}

AudioHandler& AudioHandler::Group(AudioGroupIndexAttribute index) {
    if (CanChange("Group")) _settings.stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::LikeVoice() {
    return Group(AudioGroupSettings::VOICE);
}

AudioHandler& AudioHandler::LikeMusic() {
    return Group(AudioGroupSettings::MUSIC);
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (CanChange("Ignore Pause")) _settings.ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
    if (CanChange("Intervals")) _settings.intervals = std::move(intervals);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& intervals) {
    // An empty list returns before CanChange, so adding nothing after the start logs no error.
    if (intervals.empty() || !CanChange("Intervals")) return *this;
    if (_settings.intervals.empty()) return Intervals(intervals);

    // Adds pairwise up to the shorter list: {1, 2} plus {0.5, 0.5, 3} gives {1.5, 2.5}, and the 3
    // is dropped. Only when no intervals are set is the new list taken whole.
    const size_t count = std::min(intervals.size(), _settings.intervals.size());
    for (size_t i = 0; i < count; ++i) _settings.intervals[i] += intervals[i];
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (CanChange("AllowDuplicate")) _settings.duplicates_allowed = allow;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (CanChange("StartTime")) _settings.start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
    if (_playingSound.IsPlaying()) {
        _playingSound.Volume(volume);
    } else {
        // A negative volume stands for full volume, so -1 is stored as 1.
        _settings.volume = volume < 0 ? 1 : volume;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
    return Loops(loop ? -1 : 0);
}

AudioHandler& AudioHandler::Loops(int count) {
    if (_playingSound.IsPlaying()) {
        _playingSound.Loops(count);
    } else {
        // A negative count means endless: Loops(-1) sets the loop flag and keeps -1 as the
        // repeats, while Loops(3) clears the flag.
        _settings.loop = count < 0;
        _settings.repeats = count;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
    if (_playingSound.IsPlaying()) {
        _playingSound.Pitch(pitch);
    } else {
        _settings.pitch = pitch;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(Ref<AudioMixerGroup> group) {
    if (_playingSound.IsPlaying()) {
        _playingSound.MixerGroup(group);
    } else {
        _settings.mixer_group = group;
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action<> action) {
    if (_playingSound.IsPlaying()) {
        _playingSound.OnComplete(std::move(action));
    } else if (action) {
        // Actions add up instead of replacing each other, and an empty one is left out.
        _settings.complete_action.push_back(std::move(action));
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action<> action) {
    if (_playingSound.IsPlaying()) {
        _playingSound.OnStop(std::move(action));
    } else if (action) {
        _settings.stop_action.push_back(std::move(action));
    }
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    _settings.managed_call_stop = false;
    return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
    if (_reminder) _reminder->start_call_stack.clear();
    return *this;
}

float AudioHandler::CalculateFullLength() const {
    float length = PlayingSound::emptyLength;
    for (size_t i = 0; i < _settings.audio_clips.size(); ++i) {
        if (i < _settings.intervals.size()) length += _settings.intervals[i];
        // The end of each clip is noticed up to a frame late.
        if (const Ref<AudioClip>& clip = _settings.audio_clips[i]) {
            length += clip->Length() / std::abs(_settings.pitch) + Time::DeltaTime();
        }
    }
    return length;
}

AudioHandler::operator float() {
    // Reading the request as a number has a side effect: unless it is playing already, it starts.
    return _playingSound.IsPlaying() ? _playingSound.TimeLeft() : Start().Length();
}

std::optional<PlayingSound> AudioHandler::StartPhrase(Action<bool> animation_action) {
    // Comes first because a missing or muted group returns below without a start, which would
    // otherwise set off the reminder.
    DisableWarning();
    // The group is fixed once the sound plays, and trying to change it would log an error.
    if (!_playingSound.IsPlaying()) LikeVoice();
    const AudioStreamContainer* group = AudioControllerBase::GetGroup(_settings.stream_group_id);
    if (!group || group->IsMuted()) return std::nullopt;

    // Placed after the mute check, so no animation begins for a phrase that will not be heard. The
    // closing call has to be added before the start to travel with the request.
    if (animation_action) {
        animation_action(true);
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

bool AudioHandler::CanChange(std::string_view what) const {
    if (!_playingSound.IsPlaying()) return true;
    AudioLog.Error("Can't be changed {} after start", what);
    return false;
}

PlayingSound AudioHandler::InternalStart(Ref<AudioSource> source) {
    DisableWarning();
    if (_settings.audio_clips.empty()) {
        // A request without clips counts as finished, yet its actions wait for the next frame so
        // that they do not run inside the caller's own call.
        for (const Action<>& action : _settings.complete_action) NextFrameCall::Add(action);
        for (const Action<>& action : _settings.stop_action) NextFrameCall::Add(action);
        return PlayingSound::Empty;
    }
    // Here only the stop actions are scheduled; the completion actions are not called, as nothing
    // was played.
    if (!AudioControllerBase::IsValidPlay()) {
        for (const Action<>& action : _settings.stop_action) {
            // It has to outlast the scene that is being left.
            if (action) DelayedCallHandler::DelayedCallScaled(action, barredStopDelay);
        }
        return PlayingSound::Empty;
    }
    AudioStreamContainer* group = AudioControllerBase::GetGroup(_settings.stream_group_id);
    if (!group) return PlayingSound::Empty;

    _playingSound = StartIn(*group, source);
    _settings.complete_action.clear(); // The stream has them now.
    return _playingSound;
}

PlayingSound AudioHandler::StartIn(AudioStreamContainer& group, Ref<AudioSource> source) {
    const Ref<AudioClip>& first = _settings.audio_clips.front();
    // Only the first clip's name is compared, so a list that begins with a playing clip counts as
    // its duplicate. A null first clip has no name to look up and is never matched.
    if (!_settings.duplicates_allowed && first) {
        if (const auto duplicate = group.GetPlaying(first->Name())) return Adjust(*duplicate);
    }
    // Left until a new sound is certain, since a duplicate returns above without disturbing the
    // group.
    group.OnPrepareNewSound();
    AudioStream& stream = source ? AudioStream::Create(*source, group) : group.GetEmpty();
    // One clip with Loops(-1) still counts as single, because -1 is not above 1. Loops(2), a
    // second clip or any interval makes it a sequence.
    const bool single =
        _settings.audio_clips.size() == 1 && _settings.repeats <= 1 && _settings.intervals.empty();
    return stream.Play(*this, single);
}

PlayingSound AudioHandler::Adjust(const PlayingSound& duplicate) const {
    // The actions join those the running sound already has, whereas volume, pitch, mixer group and
    // looping are overwritten.
    for (const Action<>& action : _settings.complete_action) duplicate.OnComplete(action);
    for (const Action<>& action : _settings.stop_action) duplicate.OnStop(action);
    duplicate.Volume(_settings.volume).Pitch(_settings.pitch).MixerGroup(_settings.mixer_group);
    // A sequence takes the repeat count; a single sound takes only the loop flag.
    return duplicate.IsSequence() ? duplicate.Loops(_settings.repeats)
                                  : duplicate.Loop(_settings.loop);
}

} // namespace Qor::Audio
