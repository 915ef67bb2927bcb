#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace sorrelwick {

/// Where the mix of all audio sources goes. A run that opens no output is silent. Open one at most, before
/// anything plays.
class AudioOutput : public Trackable {
public:
    /// Opens the system's sound device for this run; when there is none, says so in one line and answers
    /// false.
    static bool OpenSpeakers();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput();

protected:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_device;
};

/// An output for tests: at the end of each frame it mixes as much sound as the frame lasted, and keeps it.
class LoopbackAudioOutput final : public AudioOutput {
public:
    static constexpr int SampleRate = 44100;

    /// Makes it the output of this run.
    static LoopbackAudioOutput& Open();

    /// What was mixed since the last take, in mono, from -1 to 1. A clip at volume 1 keeps its amplitude.
    std::vector<float> TakeMix();
    /// The root mean square of `TakeMix()`.
    float TakeLevel();

private:
    explicit LoopbackAudioOutput(std::unique_ptr<Device> device);

    void MixFrame();

    std::vector<float> m_mix;
    double m_samplesOwed = 0;
};

} // namespace sorrelwick
