/*
 * Decodes Ogg Vorbis from memory with stb_vorbis. A Recording opens a brief reader on its own
 * bytes to learn its format and length, and throws if they are out of range. Each reader has a
 * decoder, and so a position, of its own.
 */
#include "engine/audio/recording.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine {
namespace {

stb_vorbis* OpenDecoder(const std::string& bytes) {
    int error = 0;
    stb_vorbis* decoder =
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &error, nullptr);
    if (!decoder) throw std::runtime_error("not an Ogg Vorbis file");
    return decoder;
}

} // namespace

Recording::Recording(std::string oggBytes) : bytes(std::move(oggBytes)) {
    // The bytes are in place by now, but `channels` is still 0 and the reader copies it, so this
    // one can answer queries but not Read.
    const RecordingReader reader(*this);
    const stb_vorbis_info info = stb_vorbis_get_info(reader._decoder.get());
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
    // A length too big for an int turns negative here and is refused below, as is 0.
    frames = static_cast<int>(stb_vorbis_stream_length_in_samples(reader._decoder.get()));

    if (channels > 2) throw std::runtime_error("neither mono nor stereo");
    if (sampleRate < 8000 || sampleRate > 192000) throw std::runtime_error("an unusable rate");
    if (frames <= 0) throw std::runtime_error("no samples");
}

RecordingReader::RecordingReader(const Recording& recording)
    : _decoder(OpenDecoder(recording.bytes), stb_vorbis_close), _channels(recording.channels) {}

void RecordingReader::Seek(int frame) {
    if (frame > 0) {
        stb_vorbis_seek(_decoder.get(), static_cast<unsigned>(frame));
    } else {
        stb_vorbis_seek_start(_decoder.get());
    }
}

std::span<int16_t> RecordingReader::Read(std::span<int16_t> samples) {
    const int frames = stb_vorbis_get_samples_short_interleaved(
        _decoder.get(), _channels, samples.data(), static_cast<int>(samples.size()));
    // The decoder counts samples per channel: 100 frames of stereo fill 200 elements.
    return samples.first(static_cast<size_t>(frames) * _channels);
}

} // namespace Engine
