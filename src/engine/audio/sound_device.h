#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/recording.h"

namespace Engine {

/// Where voices are mixed: the sound card, or memory. One exists at a time, and it must outlive
/// its voices.
class SoundDevice {
public:
    /// The rate at which a loopback device mixes.
    static constexpr int loopbackRate = 44100;

    /// The default sound card; null when there is none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that mixes only when `Mix` is called; null when the library has none.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    ~SoundDevice();

    /// Loopback only: appends the next `frames` of sound, left and right interleaved.
    void Mix(int frames, std::vector<float>& samples);

    /// The buffer that holds a whole recording, decoded on first use and kept.
    unsigned BufferOf(const std::shared_ptr<const Recording>& recording);

    /// Hands decoded samples of a recording to a buffer.
    static void Fill(unsigned buffer, const Recording& recording, std::span<const int16_t> samples);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
    std::map<std::shared_ptr<const Recording>, unsigned> _buffers;
};

} // namespace Engine
