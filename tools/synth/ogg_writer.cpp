/*
 * Encodes a sound to Ogg Vorbis in memory and then writes it to disk in one go. Encoder passes
 * samples to the analysis, which yields blocks, then packets, then pages, whose bytes gather in
 * one string. The headers go in first and an empty hand-over closes the stream. An Encoder serves
 * for a single sound, since its stream and bytes are not reset.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include <vorbis/vorbisenc.h>

namespace Synth {
namespace {

class Encoder {
public:
    explicit Encoder(size_t channels) {
        constexpr float quality = 0.3f;
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), sampleRate, quality) != 0) {
            throw std::runtime_error("the encoder refuses this format");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The stream's serial number is fixed rather than random, so that equal sounds give equal
        // bytes.
        ogg_stream_init(&_stream, 1);
    }

    // The members point into memory of the libraries; a copy would free it a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    std::string Encode(const Channels& sound) {
        WriteHeaders();
        const size_t length = sound.front().size();
        // Starting the count at 1 only lets the loop begin. A sound of 10000 samples goes in as
        // 4096, 4096, 1808 and 0.
        for (size_t done = 0, count = 1; count > 0; done += count) {
            // The last round hands over no samples, which marks the end.
            count = std::min<size_t>(4096, length - done);
            float** buffers = vorbis_analysis_buffer(&_state, static_cast<int>(count));
            for (size_t i = 0; i < sound.size(); ++i) {
                // Reads every channel up to the length of the first, so all must be equally long.
                std::copy_n(sound[i].data() + done, count, buffers[i]);
            }
            vorbis_analysis_wrote(&_state, static_cast<int>(count));
            WritePackets();
        }
        WritePages();
        return _bytes;
    }

private:
    void WriteHeaders() {
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        // Vorbis wants the audio to begin on a fresh page, hence the flush right after the
        // headers.
        WritePages();
    }

    void WritePackets() {
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
            }
        }
    }

    void WritePages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

} // namespace

void WriteOgg(const std::filesystem::path& file, const Channels& sound) {
    const std::string bytes = Encoder(sound.size()).Encode(sound);
    std::ofstream stream(file, std::ios::binary);
    // Flushing within the test brings out write errors that would otherwise stay hidden in the
    // buffer until the stream closes.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace Synth
