#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace Engine {

/// A sound as it is stored: Ogg Vorbis, mono or stereo. A frame is one sample of each channel.
struct Recording {
    std::string bytes;
    int channels = 0;
    int sampleRate = 0;
    int frames = 0;

    /// Reads the format and length without decoding. Throws when the bytes cannot be played.
    explicit Recording(std::string oggBytes);

    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
};

/// Decodes a recording piece by piece. The recording must outlive it.
class RecordingReader {
public:
    /// Throws when the recording is not Ogg Vorbis.
    explicit RecordingReader(const Recording& recording);

    void Seek(int frame);

    /// Fills `samples`, channels interleaved. Gives the part filled, which is empty at the end.
    std::span<int16_t> Read(std::span<int16_t> samples);

private:
    friend struct Recording;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels;
};

} // namespace Engine
