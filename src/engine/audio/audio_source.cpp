/*
 * Keeps what a sound should be doing, as a state, a position and a count of jumps, and leaves the
 * sounding to the AudioOutput that Play adds the source to. Stop rewinds through SetTime, so
 * rewinds and seeks alike raise the count.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/statics.h"

namespace Engine {

void AudioSource::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("clip", _clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("mute", mute);
    fields.Add("loop", loop);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("ignoreListenerPause", ignoreListenerPause);
    fields.Add("spatial", spatial);
    fields.Add("mixerGroup", mixerGroup);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    Stop();
    _clip = clip;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !_clip || !_clip->GetRecording()) return;
    if (!IsStopped()) Stop();
    _state = State::Playing;
    Static<AudioOutput>().Add(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    SetTime(0);
}

void AudioSource::Pause() {
    if (IsPlaying()) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (IsPaused()) _state = State::Playing;
}

void AudioSource::SetTime(float seconds) {
    // With a clip of 3 seconds, 5 becomes 3 and -1 becomes 0. Without a clip the position is 0, so
    // set the clip before seeking.
    _time = _clip && seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
    ++_jumps;
}

} // namespace Engine
