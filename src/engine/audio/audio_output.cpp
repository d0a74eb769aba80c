/*
 * Turns the state of the playing sources into voices on a sound device. Each frame, UpdateVoices
 * works out how loud every source is and hands voices to the loudest, a loopback device mixes that
 * frame's samples, and Advance then moves the sources' own clocks on. Those clocks run with or
 * without a voice, so a source that becomes audible joins in at the right place. Voices taken away
 * fade briefly in a list of their own.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Longer than a block of any sound card, within which a hushed voice falls silent.
constexpr double fadingSeconds = 0.06;
/// Together with `maxVoices`, well inside the 256 that a device has.
constexpr size_t maxFadingVoices = 96;

/// Anything but a number becomes 0.
float Limit(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

// Zero means that the source stands still and needs no voice. The sign of the pitch is dropped, so
// -2 plays forwards at double speed.
float Speed(const AudioSource& source) {
    const bool isHeld = AudioListener::IsPaused() && !source.ignoreListenerPause;
    return source.IsPlaying() && !isHeld ? Limit(std::abs(source.pitch), 8) : 0;
}

/// Where the source is for the listener; zero for one that is heard from nowhere in particular.
Vector3 Offset(const AudioSource& source) {
    const Ref<AudioListener> listener = source.spatial ? AudioListener::Current() : nullptr;
    if (!listener) return {};
    const Transform& ears = listener->GetTransform();
    return ears.InverseTransformDirection(source.GetTransform().Position() - ears.Position());
}

// Loudness falls with distance beyond one unit: volume 0.8 in a group at 0.5, four units away,
// gives 0.1 before the master volume. A source without a direction has a zero offset and counts as
// near.
float Gain(const AudioSource& source) {
    if (source.mute || Speed(source) == 0) return 0;
    const float group = source.mixerGroup ? source.mixerGroup->volume : 1;
    const float distance = std::max(1.0f, glm::length(Offset(source)));
    return Limit(source.volume * group / distance, 1) * Limit(AudioListener::Volume(), 1);
}

} // namespace

struct AudioOutput::Playback {
    Ref<AudioSource> source;
    float gain = 0;
    std::unique_ptr<Voice> voice;
    unsigned jumps = 0; ///< The source's, when the voice was made.
};

struct AudioOutput::FadingVoice {
    std::unique_ptr<Voice> voice;
    double until;
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

void AudioOutput::OpenSpeakers() {
    Close();
    _device = SoundDevice::OpenSpeakers();
    if (!_device) Log::Warning("No sound card was found; playing without sound.");
}

void AudioOutput::OpenLoopback() {
    Close();
    _device = SoundDevice::OpenLoopback();
    if (!_device) throw std::runtime_error("The sound library cannot mix into memory.");
    _isLoopback = true;
}

void AudioOutput::Close() {
    // Voices go before the device they were made on. The playbacks stay listed, so their sources
    // can get voices from the next device.
    for (Playback& playback : _playbacks) playback.voice.reset();
    _fading.clear();
    _device.reset();
    _isLoopback = false;
}

std::vector<std::string> AudioOutput::PlayingClipNames() const {
    std::vector<std::string> names;
    for (const Playback& playback : _playbacks) {
        const Ref<AudioSource>& source = playback.source;
        if (source && Speed(*source) > 0) names.push_back(source->Clip()->Name());
    }
    std::ranges::sort(names);
    return names;
}

size_t AudioOutput::VoiceCount() const {
    return std::ranges::count_if(_playbacks, [](const Playback& each) { return !!each.voice; });
}

void AudioOutput::Add(AudioSource& source) {
    // The flag keeps a source from being listed twice; Advance clears it once the source has
    // stopped.
    if (!std::exchange(source._isListed, true)) _playbacks.push_back({.source = source});
}

void AudioOutput::RunFrame() {
    // Unscaled, so slowing the game's time does not slow its sound.
    const double seconds = Time::UnscaledDeltaTime();
    UpdateVoices();
    if (_isLoopback) {
        // The rounding error carries over to the next frame, so the sound keeps pace with time. At
        // 44,100 a second, a frame of 1/144 s asks for 306.25: 306 are mixed and 0.25 remains.
        _unmixedFrames += seconds * SoundDevice::loopbackRate;
        const double frames = std::round(_unmixedFrames);
        _unmixedFrames -= frames;
        _device->Mix(static_cast<int>(frames), _samples);
    }

    for (Playback& playback : _playbacks) Advance(playback, seconds);
    std::erase_if(_playbacks, [](const Playback& each) { return !each.source; });
    std::erase_if(_fading,
                  [](const FadingVoice& each) { return each.until < Time::UnscaledNow(); });
}

void AudioOutput::UpdateVoices() {
    if (!_device) return;
    for (Playback& playback : _playbacks)
        playback.gain = playback.source ? Gain(*playback.source) : 0;
    if (_playbacks.size() > maxVoices) {
        // A stable sort, so equally loud sources keep their order and do not trade voices from
        // frame to frame. Of 130 playbacks, the last two lose theirs.
        std::ranges::stable_sort(_playbacks, std::greater(), &Playback::gain);
        for (size_t i = maxVoices; i < _playbacks.size(); ++i) _playbacks[i].gain = 0;
    }

    // All voices are taken before any is given, which keeps the number in use within the limits. A
    // playback whose source is gone has gain 0, so the source is not touched here.
    for (Playback& playback : _playbacks) {
        if (playback.gain == 0 || playback.jumps != playback.source->_jumps) TakeVoice(playback);
    }
    for (Playback& playback : _playbacks) {
        if (playback.gain > 0) GiveVoice(playback);
    }
}

void AudioOutput::GiveVoice(Playback& playback) {
    const AudioSource& source = *playback.source;
    // Starts at the source's own time, and notes its jump count so that a later jump makes
    // UpdateVoices replace the voice.
    if (!playback.voice) {
        playback.voice =
            std::make_unique<Voice>(*_device, source._clip->GetRecording(), source._time);
        playback.jumps = source._jumps;
    }
    if (source.spatial) playback.voice->SetDirection(Offset(source));
    playback.voice->Update(playback.gain, Speed(source), source.loop);
}

void AudioOutput::TakeVoice(Playback& playback) {
    // When the fading list is full, the voice is cut off at once instead.
    if (playback.voice && _fading.size() < maxFadingVoices) {
        playback.voice->Hush();
        _fading.push_back({std::move(playback.voice), Time::UnscaledNow() + fadingSeconds});
    }
    playback.voice.reset();
}

void AudioOutput::Advance(Playback& playback, double seconds) {
    AudioSource* source = playback.source.Get();
    if (!source) return;

    if (const float speed = Speed(*source); speed > 0) {
        const double length = source->_clip->GetRecording()->Seconds();
        const double time = source->_time + seconds * speed;
        // In a clip of 3 seconds, 2.9 plus 0.2 wraps to about 0.1 when looping and otherwise stays
        // at exactly 3, which the test for the end relies on when there is no voice.
        source->_time = source->loop ? std::fmod(time, length) : std::min(time, length);
        // A sound card keeps its own time, so what is being heard ends when the card says so.
        if (playback.voice ? playback.voice->HasFinished() : source->_time == length)
            source->Stop();
    }
    // Unlisting lets Add accept the source again when it is replayed. The emptied entry is erased
    // by RunFrame after its loop.
    if (source->IsStopped()) {
        source->_isListed = false;
        playback = {};
    }
}

} // namespace Engine
