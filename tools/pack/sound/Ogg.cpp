/*
 * Turns mono samples into an Ogg Vorbis file in memory. EncodeOgg feeds an Encoder chunk by chunk;
 * libvorbis cuts the samples into blocks, each block becomes a packet, and the packets wait in the
 * Ogg stream until FlushPages appends them to the file as pages. The headers have to go in before
 * any sound, and Finish has to come last and only once, because it ends the stream and moves the
 * bytes out.
 */
#include "sound/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sorrelwick::pack {
namespace {

constexpr float Quality = 0.5f;
constexpr std::size_t ChunkFrames = 4096;
/// Usually random; fixed here so that the same samples give the same file.
constexpr int StreamSerial = 1;

class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 1, sampleRate, Quality) != 0)
            throw std::runtime_error("Vorbis cannot encode at " + std::to_string(sampleRate) + " Hz");
        vorbis_analysis_init(&m_analysis, &m_info);
        vorbis_block_init(&m_analysis, &m_block);
        ogg_stream_init(&m_stream, StreamSerial);
        WriteHeaders();
    }
    // The library structs own memory through plain pointers, so a copied encoder would free it
    // twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Cleared in the reverse order of set-up, since the block refers to the analysis state and
    // that refers to the info.
    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_analysis);
        vorbis_info_clear(&m_info);
    }

    /// An empty chunk ends the stream.
    void Write(std::span<const float> chunk) {
        const int frames = static_cast<int>(chunk.size());
        std::ranges::copy(chunk, vorbis_analysis_buffer(&m_analysis, frames)[0]);
        vorbis_analysis_wrote(&m_analysis, frames);
        while (vorbis_analysis_blockout(&m_analysis, &m_block) == 1) {
            ogg_packet packet;
            // A packet may be asked for directly only because the VBR set-up leaves bitrate
            // management off.
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
        }
    }

    std::string Finish() {
        Write({});
        FlushPages();
        return std::move(m_file);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis sound must begin on a fresh page, so the headers are flushed on their own.
        FlushPages();
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) {
            m_file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            m_file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_analysis;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_file;
};

} // namespace

std::string EncodeOgg(std::span<const float> samples, int sampleRate) {
    Encoder encoder(sampleRate);
    // No chunk is empty here, which would end the stream early: 10000 samples go in as 4096, 4096
    // and 1808.
    for (std::size_t start = 0; start < samples.size(); start += ChunkFrames)
        encoder.Write(samples.subspan(start, std::min(ChunkFrames, samples.size() - start)));
    return encoder.Finish();
}

} // namespace sorrelwick::pack
