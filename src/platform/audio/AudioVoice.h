#pragma once

#include "platform/audio/AudioClip.h"

#include <array>
#include <vector>

namespace sorrelwick {

/// One pass through a clip on the audio output, decoded about a second ahead of the ear.
class AudioVoice {
public:
    /// Silent until the first `Feed`. Null when there is no output, or when it has no voice left.
    static std::unique_ptr<AudioVoice> Open(std::shared_ptr<const AudioClip> clip, double startSeconds,
                                            bool loop);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    /// Decodes what has room in the queue and lets it sound, also after a pause or after running dry.
    void Feed();
    void Pause();
    void SetLevels(float volume, float pitch);
    /// False when it is too late, because what comes after the clip's end has been queued.
    bool TrySetLoop(bool loop);

private:
    static constexpr int BufferCount = 8;
    static constexpr int BuffersPerSecond = 8;

    AudioVoice(unsigned source, std::shared_ptr<const AudioClip> clip, bool loop);

    /// False at the end of the sound.
    bool QueueNext();
    std::size_t Decode(std::span<std::int16_t> samples);

    unsigned m_source;
    std::array<unsigned, BufferCount> m_buffers{};
    std::vector<unsigned> m_freeBuffers;
    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<IAudioDecoder> m_decoder;
    std::vector<std::int16_t> m_samples;
    /// How many more buffers must be heard before none that holds a seam of the loop is left in the queue.
    int m_buffersToSeam = 0;
    /// As the output has them; a new voice starts at full volume and natural pitch.
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop;
    bool m_hasEnded = false;
};

} // namespace sorrelwick
