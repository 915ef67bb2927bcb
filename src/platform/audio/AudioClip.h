#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace sorrelwick {

/// Reads a clip as 16-bit samples, the channels interleaved.
class IAudioDecoder {
public:
    virtual ~IAudioDecoder() = default;

    /// Fills as much of `samples` as it can and says how much that was; 0 at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Seek(std::int64_t frame) = 0;
};

/// A sound or a piece of music, mono or stereo. Ogg Vorbis stays compressed in memory and is decoded while
/// it plays.
class AudioClip {
public:
    /// From the bytes of an Ogg Vorbis or WAV file. Anything else throws an error that gives the name.
    static std::shared_ptr<AudioClip> Load(std::string name, std::string bytes);

    const std::string& Name() const { return m_name; }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(m_frames) / m_sampleRate); }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

    /// The decoder must not outlive the clip.
    std::unique_ptr<IAudioDecoder> OpenDecoder() const;

private:
    AudioClip() = default;

    void LoadVorbis(std::string bytes);
    void LoadWav(const std::string& bytes);

    std::string m_name;
    /// The Ogg file, or plain samples.
    std::string m_bytes;
    bool m_isVorbis = false;
    std::int64_t m_frames = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
};

} // namespace sorrelwick
