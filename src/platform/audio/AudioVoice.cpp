/*
 * Streams a clip through an OpenAL source by cycling eight buffers of about an eighth of a second
 * each. Each Feed takes back the buffers that were heard, refills them through QueueNext and
 * Decode, and starts the source if it was not sounding. Feed must come before the queue runs dry,
 * which takes about a second at natural pitch and a third of that at pitch 3.
 */
#include "platform/audio/AudioVoice.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/RunState.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace sorrelwick {
namespace {

int SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// Doubles the first `count` samples in place.
void SpreadToStereo(std::span<std::int16_t> samples, std::size_t count) {
    // Runs backwards, since going forwards would overwrite samples not yet copied: of {a, b}, b
    // goes to places 2 and 3 before a goes to 0 and 1.
    while (count-- > 0)
        samples[2 * count] = samples[2 * count + 1] = samples[count];
}

} // namespace

std::unique_ptr<AudioVoice> AudioVoice::Open(std::shared_ptr<const AudioClip> clip, double startSeconds,
                                             bool loop) {
    ALuint source = 0;
    if (RunState::Find<AudioOutput>())
        alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    std::unique_ptr<AudioVoice> voice(new AudioVoice(source, std::move(clip), loop));
    // Counted in samples per channel: 1.5 s at 44100 Hz is 66150.
    if (startSeconds > 0)
        voice->m_decoder->Seek(static_cast<std::int64_t>(startSeconds * voice->m_clip->SampleRate()));
    return voice;
}

// Members are set in the order of their declaration, so `m_clip` must stay declared before the
// decoder and the samples. At 44100 Hz `m_samples` holds 2 * 5512 values.
AudioVoice::AudioVoice(unsigned source, std::shared_ptr<const AudioClip> clip, bool loop)
    : m_source(source), m_clip(std::move(clip)), m_decoder(m_clip->OpenDecoder()),
      m_samples(2 * std::max(1, m_clip->SampleRate() / BuffersPerSecond)), m_loop(loop) {
    // Everything is played as stereo, straight to the speakers: placing it in space would change its
    // loudness.
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(BufferCount, m_buffers.data());
    m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());
}

AudioVoice::~AudioVoice() {
    // The source goes first, because OpenAL does not delete a buffer that is still queued.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(BufferCount, m_buffers.data());
}

void AudioVoice::Feed() {
    // Asked first: were it to run dry just after the queue is tidied, playing it would repeat old buffers.
    const bool isSounding = SourceValue(m_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int heard = SourceValue(m_source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
        m_buffersToSeam = std::max(0, m_buffersToSeam - 1);
    }
    while (!m_hasEnded && !m_freeBuffers.empty())
        m_hasEnded = !QueueNext();
    // With all buffers free there is nothing to play, so a voice that has ended and run dry stays
    // quiet.
    if (!isSounding && m_freeBuffers.size() < BufferCount)
        alSourcePlay(m_source);
}

void AudioVoice::Pause() {
    alSourcePause(m_source);
}

void AudioVoice::SetLevels(float volume, float pitch) {
    // Each change makes the mixer work out the voice's parameters again, so the same levels are not sent
    // twice.
    if (std::exchange(m_volume, volume) != volume)
        alSourcef(m_source, AL_GAIN, volume);
    if (std::exchange(m_pitch, pitch) != pitch)
        alSourcef(m_source, AL_PITCH, pitch);
}

bool AudioVoice::TrySetLoop(bool loop) {
    m_loop = loop;
    // Once the tail is queued as an end, or a seam as a loop, the queue no longer fits a changed
    // setting.
    return !m_hasEnded && m_buffersToSeam == 0;
}

bool AudioVoice::QueueNext() {
    // A mono clip fills only half of the array, which leaves room for spreading it.
    const std::size_t wanted = m_samples.size() / 2 * m_clip->Channels();
    const std::size_t count = Decode(std::span(m_samples).first(wanted));
    if (count == 0)
        return false;
    if (m_clip->Channels() == 1)
        SpreadToStereo(m_samples, count);

    const auto bytes = static_cast<ALsizei>(count / m_clip->Channels() * 2 * sizeof(std::int16_t));
    alBufferData(m_freeBuffers.back(), AL_FORMAT_STEREO16, m_samples.data(), bytes, m_clip->SampleRate());
    alSourceQueueBuffers(m_source, 1, &m_freeBuffers.back());
    m_freeBuffers.pop_back();
    // A short buffer is still queued, but marks the end of the sound.
    return count == wanted;
}

std::size_t AudioVoice::Decode(std::span<std::int16_t> samples) {
    std::size_t filled = m_decoder->Read(samples);
    while (m_loop && filled < samples.size()) {
        // Counts the queued buffers and the one being filled: with 3 of 8 free, 5 are queued, and
        // 8 + 1 - 3 = 6 must be heard.
        m_buffersToSeam = BufferCount + 1 - static_cast<int>(m_freeBuffers.size());
        m_decoder->Seek(0);
        const std::size_t count = m_decoder->Read(samples.subspan(filled));
        // A clip that yields nothing even from its start would keep this loop going forever.
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

} // namespace sorrelwick
