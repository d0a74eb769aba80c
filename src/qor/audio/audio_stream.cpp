/*
 * Plays one sound at a time on one audio source and frees the stream when the sound is over.
 * `Play` takes over the request's settings, then starts either a single clip, normally watched by
 * a monitor coroutine, or a sequence that steps itself. Both natural ends go through
 * `CompleteStream`, which relies on `Stop` for the cleanup, and `_playing` makes a second call to
 * either harmless. The stream keeps its own volume, pitch and mute, and `RefreshSource` combines
 * them with the group's state.
 */
#include "qor/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/scene/game_object.h"
#include "qor/audio/audio_handler.h"
#include "qor/audio/audio_log.h"
#include "qor/audio/audio_stream_container.h"
#include "qor/core/settings.h"
#include "qor/core/text_utils.h"

namespace Qor::Audio {

AudioStream& AudioStream::Create(AudioSource& source, AudioStreamContainer& group) {
    source.playOnAwake = false;
    // The constructor is private, so `make_shared` cannot be used. The reference returned stays
    // valid for as long as the group holds the stream.
    const std::shared_ptr<AudioStream> stream(new AudioStream(source, group));
    group.BindStream(stream);
    return *stream;
}

PlayingSound AudioStream::Play(const AudioHandler& request, bool single) {
    if (!_src) {
        AudioLog.Error("Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    TakeOver(request.Settings());
    // A sequence with nothing to play is over, and may have released this stream, before it
    // returns.
    const PlayingSound sound(*this);
    if (single) {
        PlaySingle(request.Settings());
    } else {
        PlaySequence(request);
    }
    return sound;
}

void AudioStream::TakeOver(const PlaySettings& settings) {
    OnComplete.Clear();
    OnStop.Clear();
    for (const Action<>& action : settings.complete_action) OnComplete += action;
    for (const Action<>& action : settings.stop_action) OnStop += action;
    if (Application::IsEditor() && settings.repeats < 0 && !OnComplete.IsEmpty()) {
        AudioLog.Error("{}", PlayingSound::wrongOnCompleteSubscribe);
    }

    ++_playNumber;
    // Must be set before playback starts: a sequence may end at once, and `CompleteStream` ignores
    // a stream that is not playing.
    _playing = true;
    _paused = _mute_self = false;
    _volume_self = settings.volume;
    _pitch_self = settings.pitch;
    // Has to come before `RefreshSource`, which reads this flag to decide whether the pitch
    // follows the time scale.
    _src->ignoreListenerPause = settings.ignore_pause;
    _src->mixerGroup = settings.mixer_group;
    RefreshSource();
}

void AudioStream::PlaySingle(const PlaySettings& settings) {
    _src->loop = settings.loop;
    // The start time wraps round the clip, so 7 s into a 3 s clip begins at 1 s. The request must
    // hold at least one clip.
    if (PlayClip(settings.audio_clips.front()) && settings.start_time > 0) {
        _src->SetTime(std::fmod(settings.start_time, _src->Clip()->Length()));
    }
    // The monitor starts even when the clip could not be played, so that the stream is still
    // completed and freed. A looping clip has no end to watch for.
    if (!settings.loop && settings.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& request) {
    if (QorDebugExtensions::IsEnabled(QorDebug::Audio)) {
        std::vector<std::string> names;
        for (const Ref<AudioClip>& clip : request.Settings().audio_clips) {
            names.push_back(clip ? clip->Name() : "");
        }
        AudioLog.Log("Playing sequence {}", Utils::ConvertToString(names));
    }
    // A looping source would never run out, and the sequence would wait on its first clip forever.
    _src->loop = false;
    _sequence_playing = std::make_unique<AudioSequenceStream>(*this, request);
    Coroutine::Start(_sequence_playing->Run(), *_sequence_playing);
}

bool AudioStream::PlayClip(Ref<AudioClip> clip) {
    if (!clip || !_src) return false;
    _src->SetClip(clip);
    _src->Play();
    // The interval in a sequence can elapse while the stream is paused; the next clip is then
    // started and held at once.
    if (_paused) _src->Pause();
    return !_src->IsStopped();
}

void AudioStream::Pause(bool pause) {
    if (!_src) return AudioLog.Error("Pause is called on null AudioSource");
    if (!_playing) return AudioLog.Error("Pause is called on non-playing AudioStream");
    if (pause == _paused) return;

    _paused = pause;
    if (pause) {
        _src->Pause();
    } else {
        _src->UnPause();
    }
}

void AudioStream::Stop(float fade_duration) {
    // A fade begun on an idle stream would cut short the next sound to use it.
    if (!_src || !_playing) return Stop();
    // A 5 s fade with 2 s left is cut to 2 s. For a sequence the limit is the length of a whole
    // pass, because `GetTimeLeft` does not follow its progress.
    if (!_src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::Stop() {
    if (!_playing) return;
    // Unbinding drops the group's pointer, which may be the last owner, in the middle of this
    // method.
    const auto keepAlive = shared_from_this();
    _smooth_volume_change_action.Stop();
    _sequence_playing.reset();
    // A pooled stream stays in the group for `GetEmpty` to reuse. A lent one, or one whose source
    // is gone, leaves it.
    if (!IsPooled()) _container.UnbindStream(*this);
    KillSoundStopMonitor();
    _playing = _paused = false;

    if (_src) {
        LogClip("Stopped");
        _src->Stop();
        _src->SetClip(nullptr);
    } else {
        AudioLog.Log("Stop is called on null AudioSource");
    }
    // The stream is idle by now, so a handler that calls `Stop` again returns at once. A sound
    // that was stopped early never raises `OnComplete`.
    OnComplete.Clear();
    OnStop.InvokeAndClear();
}

void AudioStream::CompleteStream() {
    if (!_playing) return;
    // Taken out first because `Stop` clears the event. The handlers run after `Stop`, when this
    // stream may already be destroyed, so the code from there on uses only this local.
    const Event<> completion = std::exchange(OnComplete, {});
    LogClip("Completed");
    Stop();
    completion.ForEach([](const Action<>& action) { Utils::Try("Audio On Complete", action); });
}

void AudioStream::StartSoundStopMonitor() {
    if (!_sound_stop_monitor) _sound_stop_monitor = Coroutine::Start(CompleteAtEnd(), *this);
}

void AudioStream::KillSoundStopMonitor() {
    // The member is emptied before the coroutine is stopped, which leaves `StartSoundStopMonitor`
    // free to start another.
    std::exchange(_sound_stop_monitor, {}).Stop();
}

Routine AudioStream::CompleteAtEnd() {
    co_yield WaitForEndAudio(*this);
    CompleteStream();
}

void AudioStream::SetVolume(float volume) {
    _volume_self = volume;
    RefreshSource();
}

void AudioStream::SetSmoothVolume(float duration, float target, Action<> callback) {
    _smooth_volume_change_action.Stop();
    if (duration > 0) target = std::clamp(target, 0.0f, 1.0f);
    // With no duration, or when the volume is at the target already, the callback runs before this
    // method returns. A fading `Stop` on a silent stream is therefore immediate.
    if (duration > 0 && target != _volume_self) {
        _smooth_volume_change_action =
            Coroutine::Start(GlideVolume(duration, target, std::move(callback)), *this);
    } else {
        SetVolume(target);
        callback();
    }
}

Routine AudioStream::GlideVolume(float duration, float target, Action<> callback) {
    // Going from 1 to 0.25 in 3 s gives 0.25 per second. The loop ends on exact equality, so it
    // depends on `MoveTowards` landing on the target without overshooting.
    const float rate = std::abs(_volume_self - target) / duration;
    while (_volume_self != target) {
        const float frameTime = RunsOnRealTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        SetVolume(MoveTowards(_volume_self, target, rate * frameTime));
        co_yield NextFrame();
    }
    callback();
}

void AudioStream::SetPitch(float pitch) {
    _pitch_self = pitch;
    RefreshSource();
}

void AudioStream::SetMute(bool mute) {
    _mute_self = mute;
    RefreshSource();
}

void AudioStream::SetLoops(int count) {
    // A sequence repeats by its own counter and needs a source that does not loop. A single clip
    // can only loop endlessly or play out.
    if (_src) _src->loop = !IsSequence() && count < 0;
    if (IsSequence()) {
        _sequence_playing->SetRepeats(count);
    } else if (count < 0) {
        KillSoundStopMonitor();
    } else {
        // Even after a refused count: the source no longer loops, and its end must be noticed.
        StartSoundStopMonitor();
        if (count < 2) return;
        LogClip(
            "Set repetitions not supported for started single play. Try set number of "
            "repetitions before Start playback.",
            true);
    }
}

void AudioStream::SetOutputMixerGroup(Ref<AudioMixerGroup> group) {
    if (_src) _src->mixerGroup = group;
}

void AudioStream::OnGroupVolume(float groupVolume) {
    // The product goes to the source alone, so repeated group changes do not build up: 0.5 under a
    // group factor of 0.8 gives 0.4.
    if (_src) _src->volume = _volume_self * groupVolume;
}

void AudioStream::RefreshSource() {
    if (!_src) return;
    const bool followsTime = _container.HandleTimeScale() && !RunsOnRealTime();
    // A stream pitch of 1.2 at time scale 0.5 plays at 0.6; `_pitch_self` keeps the 1.2.
    _src->pitch = _pitch_self * (followsTime ? Time::TimeScale() : 1);
    _src->mute = _mute_self || _container.IsMuted();
    OnGroupVolume(_container.VolumeMultiplierForStreams());
}

bool AudioStream::IsAttachedTo(Ref<GameObject> object) const {
    return _src && &_src->GetGameObject() == object.Get();
}

bool AudioStream::IsPooled() const {
    return IsAttachedTo(_container.Holder());
}

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
    if (!_playing) return false;
    if (searchInWholeSequence && IsSequence()) return _sequence_playing->Contains(name);
    return EqualsIgnoringCase(GetClipName(), name);
}

int AudioStream::Loops() const {
    if (IsSequence()) return _sequence_playing->Repeats();
    return _src && _src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!_playing) return PlayingSound::emptyLength;
    return IsSequence() || !_src ? GetLength() : GetLength() - _src->Time();
}

float AudioStream::GetLength() const {
    if (IsSequence()) return _sequence_playing->Length();
    // A 6 s clip at pitch 1.5 or -1.5 lasts 4 s. The time scale is not counted.
    return _src && _src->Clip() ? _src->Clip()->Length() / std::abs(_pitch_self) : 0;
}

std::string AudioStream::GetClipName() const {
    return _src && _src->Clip() ? _src->Clip()->Name() : "";
}

void AudioStream::LogClip(std::string_view message, bool error) const {
    if (!error && !QorSettings::settings().audio_controller_debug) return;
    const std::string owner = _src ? _src->GetGameObject().Name() : "source is missing";
    Log::Write(error ? LogType::Error : LogType::Info,
               fmt::format("Audio: {} [{}] {}", owner, GetClipName(), message));
}

} // namespace Qor::Audio
