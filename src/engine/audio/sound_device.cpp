/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and keeps
 * the decoded buffers that voices share. Both ways of opening go through Handles::Start, which
 * makes the context current. The buffer calls name no device and act on that current context, so
 * it must stay current until the destructor has deleted the buffers.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include "engine/device/file_descriptor.h"

namespace Engine {
namespace {

/// With no sound card the drivers print a screenful to standard error, where one warning will do.
ALCdevice* OpenDefaultDeviceQuietly() {
    const FileDescriptor original(dup(STDERR_FILENO));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    // Redirects only when the original was saved, since otherwise standard error could not be put
    // back.
    if (original && nowhere) dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (original) dup2(original.Get(), STDERR_FILENO);
    return device;
}

} // namespace

// Owns the device and its context. Members are destroyed in reverse order, so the context goes
// before the device it was created on.
struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    /// Takes over a device, which may be null, and makes it the current one.
    bool Start(ALCdevice* opened, const ALCint* attributes) {
        // Owned before the context is tried, so that a failure further on still closes the device.
        device.reset(opened);
        if (device) context.reset(alcCreateContext(opened, attributes));
        return context && alcMakeContextCurrent(context.get());
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    auto handles = std::make_unique<Handles>();
    if (!handles->Start(OpenDefaultDeviceQuietly(), nullptr)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT, //
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, //
                                 ALC_FREQUENCY,
                                 loopbackRate,
                                 0};
    auto handles = std::make_unique<Handles>();
    if (!handles->Start(alcLoopbackOpenDeviceSOFT(nullptr), format)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
    // Voices come with their final gain.
    alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
    // Buffers go while the context is still current. It is then released, because the handles,
    // destroyed after this body, should not destroy a current context.
    for (const auto& [recording, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void SoundDevice::Mix(int frames, std::vector<float>& samples) {
    if (frames <= 0) return;
    const size_t start = samples.size();
    // Two floats a frame, matching the stereo float format that OpenLoopback asks for: 100 frames
    // add 200 elements after those already there.
    samples.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_handles->device.get(), &samples[start], frames);
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const Recording>& recording) {
    // One lookup both finds and inserts. The key shares ownership, so a recording lives as long as
    // its buffer, and its address cannot come to mean another sound.
    const auto [entry, isNew] = _buffers.try_emplace(recording);
    if (isNew) {
        std::vector<int16_t> samples(static_cast<size_t>(recording->frames) * recording->channels);
        alGenBuffers(1, &entry->second);
        Fill(entry->second, *recording, RecordingReader(*recording).Read(samples));
    }
    return entry->second;
}

void SoundDevice::Fill(unsigned buffer, const Recording& recording,
                       std::span<const int16_t> samples) {
    alBufferData(buffer, recording.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), recording.sampleRate);
}

} // namespace Engine
