/*
 * Passes what is asked of a handle on to its stream, once it is certain that the stream still
 * plays the sound the handle was made for. Stream makes that check. The setters reach it through
 * Access, which may log a late call, and return a handle so that calls can be chained. The getters
 * go through IsPlaying or Source and fall back on a fixed answer when the handle is empty.
 */
#include "qor/audio/playing_sound.h"

#include "engine/device/application.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_log.h"
#include "qor/audio/audio_stream.h"
#include "qor/core/next_frame_call.h"

namespace Qor::Audio {

const PlayingSound PlayingSound::Empty;

// The play number ties the handle to this one play of the stream. Warnings are allowed only if the
// sound was playing at this moment, so a handle that was empty from the start stays quiet.
PlayingSound::PlayingSound(AudioStream& stream)
    : _stream(stream), _playNumber(stream.PlayNumber()), _allowWarnings(stream.IsPlaying()) {}

PlayingSound PlayingSound::Volume(float volume) const {
    if (AudioStream* stream = Access()) stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (AudioStream* stream = Access()) stream->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(Ref<AudioMixerGroup> group) const {
    if (AudioStream* stream = Access()) stream->SetOutputMixerGroup(group);
    return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
    if (AudioStream* stream = Access()) stream->SetMute(mute);
    return *this;
}

PlayingSound PlayingSound::Time(float seconds) const {
    // Access comes first for its log note; Source alone would pass over an ended sound in silence.
    if (Access() && Source()) Source()->SetTime(seconds);
    return *this;
}

PlayingSound PlayingSound::Loop(bool loop) const {
    return Loops(loop ? -1 : 0);
}

PlayingSound PlayingSound::Loops(int count) const {
    if (AudioStream* stream = Access()) stream->SetLoops(count);
    return *this;
}

PlayingSound PlayingSound::Pause(bool pause) const {
    if (AudioStream* stream = Access()) stream->Pause(pause);
    return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action<> callback) const {
    const PlayingSound self = *this; // The callback may destroy this handle.
    if (AudioStream* stream = Access()) stream->SetSmoothVolume(duration, target, callback);
    return self;
}

PlayingSound PlayingSound::OnComplete(Action<> action) const {
    if (!action) return *this;
    if (AudioStream* stream = Access()) {
        // An endless sound does not end by itself. The editor logs this as an error, but the
        // action is added all the same.
        if (Application::IsEditor() && Loops() < 0) AudioLog.Error("{}", wrongOnCompleteSubscribe);
        stream->OnComplete += std::move(action);
    } else {
        // The sound is already over, so its event can no longer be relied on to run the action.
        NextFrameCall::Add(std::move(action));
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(Action<> action) const {
    if (!action) return *this;
    if (AudioStream* stream = Access()) {
        stream->OnStop += std::move(action);
    } else {
        NextFrameCall::Add(std::move(action));
    }
    return *this;
}

void PlayingSound::Stop() const {
    // Uses Stream and not Access, so stopping a sound that has already ended logs nothing.
    if (AudioStream* stream = Stream()) stream->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
    if (AudioStream* stream = Stream()) stream->Stop(fade_duration);
}

bool PlayingSound::IsSequence() const {
    return IsPlaying() && _stream->IsSequence();
}

bool PlayingSound::IsPaused() const {
    return IsPlaying() && _stream->IsPaused();
}

float PlayingSound::Volume() const {
    return IsPlaying() ? _stream->Volume() : 1;
}

float PlayingSound::Pitch() const {
    return IsPlaying() ? _stream->Pitch() : 1;
}

Ref<AudioMixerGroup> PlayingSound::MixerGroup() const {
    return Source() ? Source()->mixerGroup : nullptr;
}

bool PlayingSound::Mute() const {
    return IsPlaying() && _stream->IsMuted();
}

int PlayingSound::Loops() const {
    return IsPlaying() ? _stream->Loops() : 0;
}

bool PlayingSound::IgnoreListenerPause() const {
    return Source() && Source()->ignoreListenerPause;
}

Ref<AudioClip> PlayingSound::Clip() const {
    return Source() ? Source()->Clip() : nullptr;
}

float PlayingSound::Length() const {
    return IsPlaying() ? _stream->GetLength() : emptyLength;
}

float PlayingSound::TimeLeft() const {
    return IsPlaying() ? _stream->GetTimeLeft() : emptyLength;
}

float PlayingSound::Time() const {
    return Source() ? Source()->Time() : 0;
}

bool PlayingSound::TryGetSource(Ref<AudioSource>& source) const {
    // The caller's reference is overwritten in every case, with null on a refusal, so no earlier
    // source is left in it.
    source = IsPlaying() && _stream->IsPooled() ? Source() : nullptr;
    return static_cast<bool>(source);
}

bool PlayingSound::MoveNext() const {
    // An empty handle also counts as unfinished while sounds are barred, so a routine that yields
    // it waits until they are allowed again.
    return IsPlaying() || !AudioControllerBase::IsValidPlay();
}

PlayingSound::operator Engine::Wait() const {
    // The condition holds its own copy, so the wait does not depend on this handle staying alive.
    return WaitUntil([sound = *this] { return !sound.MoveNext(); });
}

AudioStream* PlayingSound::Stream() const {
    AudioStream* stream = _stream.Get();
    // Both tests are needed. A stopped stream may still carry the same number, and a reused one is
    // playing but under another: a handle made for play 7 is empty once the stream is on play 8.
    return stream && stream->IsPlaying() && stream->PlayNumber() == _playNumber ? stream : nullptr;
}

AudioStream* PlayingSound::Access() const {
    AudioStream* stream = Stream();
    if (!stream && _allowWarnings) {
        AudioLog.Log("Can not access the stream because it is already completed!");
    }
    return stream;
}

AudioSource* PlayingSound::Source() const {
    return IsPlaying() ? _stream->Source().Get() : nullptr;
}

} // namespace Qor::Audio
