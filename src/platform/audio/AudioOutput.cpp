/*
 * Opens the audio output, either on the default sound device or on a loopback device that renders
 * into memory. Both ways go through `Device::Start` and install the result in `RunState`. The
 * loopback output renders at the end of each frame as much sound as the frame lasted and collects
 * it as mono until `TakeMix` or `TakeLevel` fetches it.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/core/RunState.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sorrelwick {
namespace {

/// On a machine without a sound card the drivers fill the terminal with complaints.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Standard error belongs to the whole process, so it is pointed elsewhere only if a copy could
    // be saved to restore it from, and only while the device opens.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (terminal >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

} // namespace

struct AudioOutput::Device {
    /// Makes a context on the device the current one; null when either is not to be had.
    static std::unique_ptr<Device> Start(ALCdevice* handle, const ALCint* attributes) {
        if (!handle)
            return nullptr;
        // `Device` owns the handle from here on, so a failure to make the context or to make it
        // current still closes it.
        std::unique_ptr<Device> device(new Device{handle, alcCreateContext(handle, attributes)});
        return device->context && alcMakeContextCurrent(device->context) ? std::move(device) : nullptr;
    }

    // The context goes first, because a device can't be closed while it has one.
    ~Device() {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

bool AudioOutput::OpenSpeakers() {
    auto device = Device::Start(OpenDefaultDeviceQuietly(), nullptr);
    if (!device) {
        Console::Warning("There is no sound device; the game runs silently.");
        return false;
    }
    RunState::Install<AudioOutput>(std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device))));
    return true;
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

// Defaulted here, where `Device` is complete; `unique_ptr` needs that to delete it.
AudioOutput::~AudioOutput() = default;

LoopbackAudioOutput& LoopbackAudioOutput::Open() {
    // clang-format off
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, SampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    // clang-format on
    auto device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    if (!device)
        throw std::runtime_error("Cannot open the loopback audio device.");
    auto& output = RunState::Install<AudioOutput>(
        std::unique_ptr<LoopbackAudioOutput>(new LoopbackAudioOutput(std::move(device))));
    Application::Current().On(Phase::EndOfFrame) += {&output, &LoopbackAudioOutput::MixFrame};
    return output;
}

LoopbackAudioOutput::LoopbackAudioOutput(std::unique_ptr<Device> device) : AudioOutput(std::move(device)) {}

// Leaves the mix empty, so samples are handed out once. `TakeLevel` uses them up too.
std::vector<float> LoopbackAudioOutput::TakeMix() {
    return std::exchange(m_mix, {});
}

// The root of the mean square: samples 0.5 and -0.5 have energy 0.5, mean 0.25 and level 0.5. An
// empty mix is silence.
float LoopbackAudioOutput::TakeLevel() {
    const std::vector<float> mix = TakeMix();
    const double energy = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0);
    return mix.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(mix.size())));
}

void LoopbackAudioOutput::MixFrame() {
    // Only whole samples can be rendered, so the fraction is carried over: of 800.4 owed, 800 are
    // rendered and 0.4 waits for the next frame. Without this the mix would slowly fall behind the
    // clock.
    m_samplesOwed += double{FrameTime::UnscaledDelta()} * SampleRate;
    const int count = static_cast<int>(m_samplesOwed);
    m_samplesOwed -= count;
    if (count == 0)
        return;

    // `count` is per channel, and the device renders left and right interleaved, hence twice the
    // room.
    std::vector<float> stereo(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(m_device->handle, stereo.data(), count);
    for (std::size_t left = 0; left < stereo.size(); left += 2)
        m_mix.push_back((stereo[left] + stereo[left + 1]) / 2);
}

} // namespace sorrelwick
