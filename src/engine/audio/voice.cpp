/*
 * Plays one recording through one OpenAL source. The constructor picks the way by length: up to
 * ten seconds uses the device's shared buffer, and anything longer gets a reader and a ring of
 * buffers of its own. Update then sets gain and pitch each frame, and for a stream also refills
 * the buffers that have been played.
 */
#include "engine/audio/voice.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/sound_device.h"

namespace Engine {
namespace {

// Bounds what is decoded in one go: ten seconds of 16-bit stereo at 44100 come to about 1.8 MB.
constexpr double longestBufferedSeconds = 10;
/// With eight of these queued, a stream lasts through a frame that stalls for over a second.
constexpr size_t samplesPerStreamBuffer = 16384;

int Query(unsigned source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(SoundDevice& device, std::shared_ptr<const Recording> recording, double startSeconds)
    : _recording(std::move(recording)) {
    // A start at the very end is drawn back to the last frame: 2 seconds into 88200 frames at
    // 44100 gives 88199, still a valid offset.
    const int start =
        std::min(static_cast<int>(startSeconds * _recording->sampleRate), _recording->frames - 1);
    alGenSources(1, &_source);
    // Stereo goes to the speakers as it was mixed.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

    if (_recording->Seconds() > longestBufferedSeconds) {
        _stream.emplace(*_recording).Seek(start);
        alGenBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(device.BufferOf(_recording)));
        alSourcei(_source, AL_SAMPLE_OFFSET, start);
    }
}

Voice::~Voice() {
    // The source goes first, as OpenAL refuses to delete buffers still attached to one.
    alDeleteSources(1, &_source);
    if (!_stream) return;
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::Update(float gain, float pitch, bool loops) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    if (_stream) {
        Stream(loops);
    } else {
        alSourcei(_source, AL_LOOPING, loops);
        // Only once, since playing a source that already sounds would start it over.
        if (!_started) alSourcePlay(_source);
    }
    _started = true;
}

void Voice::SetDirection(Vector3 direction) {
    // The library's world is right-handed.
    alSource3f(_source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void Voice::Hush() {
    alSourcef(_source, AL_GAIN, 0);
}

bool Voice::HasFinished() const {
    // A stream that stands still with buffers queued has only run dry, and will be fed again.
    return _started && !IsSounding() && (!_stream || Query(_source, AL_BUFFERS_QUEUED) == 0);
}

bool Voice::IsSounding() const {
    return Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Stream(bool loops) {
    // Asked before the played buffers are counted. Once a source has stopped, all its buffers
    // count as played, so the loop takes them off and the play below begins with fresh samples.
    const bool wasSounding = IsSounding();
    if (!_started) {
        for (const unsigned buffer : _streamBuffers) Enqueue(buffer, loops);
    }
    for (int played = _started ? Query(_source, AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Enqueue(buffer, loops);
    }
    if (!wasSounding && Query(_source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void Voice::Enqueue(unsigned buffer, bool loops) {
    std::array<int16_t, samplesPerStreamBuffer> room;
    std::span<int16_t> samples = _stream->Read(room);
    // Looping rewinds the reader here, because the library's own looping would repeat just the
    // queued buffers. The short piece before the end has been queued by then, so nothing is
    // skipped.
    if (samples.empty() && loops) {
        _stream->Seek(0);
        samples = _stream->Read(room);
    }
    // Without looping the buffer stays out of the queue, which thus drains to 0 and lets
    // HasFinished answer true.
    if (samples.empty()) return;

    SoundDevice::Fill(buffer, *_recording, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
}

} // namespace Engine
