/*
 * Loads sound files into clips and reads them back as 16-bit samples. `Load` picks the format by
 * the first four bytes; a Vorbis file is kept as it is, while a WAV is converted once to plain
 * native samples. `OpenDecoder` then puts a matching decoder over the clip's bytes. Decoders have
 * their own position, so several can read one clip at once, but they only view `m_bytes`, which
 * must stay unchanged while any of them exists.
 */
#include "platform/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace sorrelwick {
namespace {

constexpr int SampleBytes = sizeof(std::int16_t);

/// A read position in bytes that lie in memory.
struct Cursor {
    std::string_view bytes;
    std::size_t position = 0;

    // Copies what is left if `size` asks for more, and 0 bytes at the end. `copy` throws when
    // `position` lies beyond the bytes, so both methods keep it within them.
    std::size_t Read(void* target, std::size_t size) {
        const std::size_t count = bytes.copy(static_cast<char*>(target), size, position);
        position += count;
        return count;
    }

    void MoveTo(std::int64_t offset) { position = std::clamp<std::int64_t>(offset, 0, std::ssize(bytes)); }
};

class PlainDecoder final : public IAudioDecoder {
public:
    PlainDecoder(std::string_view bytes, int channels) : m_cursor{bytes}, m_channels(channels) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        return m_cursor.Read(samples.data(), samples.size_bytes()) / SampleBytes;
    }
    // A frame has one sample per channel: frame 1000 in stereo is byte 1000 * 2 * 2 = 4000.
    void Seek(std::int64_t frame) override { m_cursor.MoveTo(frame * m_channels * SampleBytes); }

private:
    Cursor m_cursor;
    int m_channels;
};

class VorbisDecoder final : public IAudioDecoder {
public:
    // The library keeps the address of `m_cursor` for its callbacks, which is why the decoder
    // can't be copied. There is no close callback, as the bytes belong to the clip.
    explicit VorbisDecoder(std::string_view bytes) : m_cursor{bytes} {
        if (ov_open_callbacks(&m_cursor, &m_file, nullptr, 0, {&OnRead, &OnSeek, nullptr, &OnTell}) != 0)
            throw std::runtime_error("damaged Ogg Vorbis data");
    }
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder() override { ov_clear(&m_file); }

    const vorbis_info& Info() { return *ov_info(&m_file, 0); }
    std::int64_t Frames() { return ov_pcm_total(&m_file, -1); }
    bool IsChained() { return ov_streams(&m_file) > 1; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        std::size_t filled = 0;
        // One `ov_read` may deliver far less than asked for, so it is repeated until the span is
        // full. A hole in the data is skipped; the end or another error stops the loop, and what
        // was filled so far still counts.
        while (filled < samples.size()) {
            const auto rest = samples.subspan(filled);
            const long bytes =
                ov_read(&m_file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                        std::endian::native == std::endian::big, SampleBytes, true, nullptr);
            if (bytes > 0)
                filled += bytes / SampleBytes;
            else if (bytes != OV_HOLE)
                break;
        }
        return filled;
    }

    // `ov_pcm_seek` refuses a position past the end and would stay where it was, hence the limit.
    void Seek(std::int64_t frame) override { ov_pcm_seek(&m_file, std::min(frame, Frames())); }

private:
    static std::size_t OnRead(void* target, std::size_t size, std::size_t count, void* cursor) {
        return static_cast<Cursor*>(cursor)->Read(target, size * count) / size;
    }
    // Vorbisfile finds the length of the data by seeking to its end and asking for the position,
    // so `SEEK_END` has to work.
    static int OnSeek(void* source, ogg_int64_t offset, int whence) {
        auto& cursor = *static_cast<Cursor*>(source);
        const std::size_t origin = whence == SEEK_SET   ? 0
                                   : whence == SEEK_CUR ? cursor.position
                                                        : cursor.bytes.size();
        cursor.MoveTo(static_cast<std::int64_t>(origin) + offset);
        return 0;
    }
    static long OnTell(void* cursor) { return static_cast<long>(static_cast<Cursor*>(cursor)->position); }

    Cursor m_cursor;
    OggVorbis_File m_file;
};

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string name, std::string bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip);
    try {
        if (bytes.starts_with("OggS"))
            clip->LoadVorbis(std::move(bytes));
        else if (bytes.starts_with("RIFF"))
            clip->LoadWav(bytes);
        else
            throw std::runtime_error("neither Ogg Vorbis nor WAV");
        // `Frames` is negative when the library can't tell the length. The check also keeps
        // `Length` from dividing by zero.
        if (clip->m_frames <= 0 || clip->m_sampleRate <= 0)
            throw std::runtime_error("no sound in it");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot read the audio clip " + name + ": " + error.what());
    }
    // Moved only now, because the error text above still needs the name.
    clip->m_name = std::move(name);
    return clip;
}

std::unique_ptr<IAudioDecoder> AudioClip::OpenDecoder() const {
    if (m_isVorbis)
        return std::make_unique<VorbisDecoder>(m_bytes);
    return std::make_unique<PlainDecoder>(m_bytes, m_channels);
}

void AudioClip::LoadVorbis(std::string bytes) {
    // The bytes must be in their final place before the decoder opens, since it only views them.
    m_bytes = std::move(bytes);
    m_isVorbis = true;
    VorbisDecoder decoder(m_bytes);
    m_frames = decoder.Frames();
    m_sampleRate = static_cast<int>(decoder.Info().rate);
    m_channels = decoder.Info().channels;
    if (m_channels > 2 || decoder.IsChained())
        throw std::runtime_error("not one mono or stereo stream");
}

void AudioClip::LoadWav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true, &format,
                        &samples, &size))
        throw std::runtime_error(SDL_GetError());
    m_bytes.assign(samples, samples + size);
    SDL_FreeWAV(samples);

    m_sampleRate = format.freq;
    m_channels = std::min<int>(format.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, m_sampleRate, AUDIO_S16SYS, m_channels,
                          m_sampleRate) < 0)
        throw std::runtime_error(SDL_GetError());
    // The conversion works in place and needs `len_mult` times the source size. `buf` points into
    // `m_bytes`, so the string must not be resized again until the conversion is done.
    m_bytes.resize(std::size_t{size} * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(m_bytes.data());
    conversion.len = static_cast<int>(size);
    SDL_ConvertAudio(&conversion);

    // From bytes to whole frames: 4002 bytes of stereo make 4002 / 4 = 1000 frames, and the resize
    // cuts off the 2 bytes left over.
    m_frames = conversion.len_cvt / (m_channels * SampleBytes);
    m_bytes.resize(m_frames * m_channels * SampleBytes);
    m_bytes.shrink_to_fit();
}

} // namespace sorrelwick
