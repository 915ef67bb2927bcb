/*
 * Checks playback without a sound card, by the position a source reports and by the samples a
 * loopback output mixes. Clips are generated: a ramp whose level tells the position in the clip,
 * and a steady tone whose level tells the volume. Time passes through Step and Wait of the run
 * fixture, so a mix has to be taken after them.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneObject.h"
#include "sound/Ogg.h"
#include "support/RunFixture.h"

#include <AL/alc.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace sorrelwick::test {
namespace {

using namespace testing;

constexpr int Rate = LoopbackAudioOutput::SampleRate;

/// Speakers that these tests open mix for nobody. The library takes its drivers at its first call.
const bool s_hasSilentSpeakers = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

/// A mono WAV file that rises evenly from 0 to 0.5, so that each sample tells where in the clip it is.
std::string RampWav(float seconds) {
    // Copies the low bytes of the value as they lie in memory, which gives WAV's byte order on a
    // little-endian machine.
    const auto field = [](int value, std::size_t size) {
        return std::string(reinterpret_cast<char*>(&value), size);
    };
    const int frames = static_cast<int>(seconds * Rate);
    std::string wav = "RIFF" + field(36 + 2 * frames, 4) + "WAVEfmt " + field(16, 4) + field(1, 2) +
                      field(1, 2) + field(Rate, 4) + field(2 * Rate, 4) + field(2, 2) + field(16, 2) +
                      "data" + field(2 * frames, 4);
    // 16384 is half of the 16-bit full scale of 32768. The product reaches 2^31 at frame 131072,
    // about three seconds in, so it needs 64 bits.
    for (std::int64_t frame = 0; frame < frames; ++frame)
        wav += field(static_cast<int>(16384 * frame / frames), 2);
    return wav;
}

/// 441 Hz at half the full amplitude.
std::string ToneOgg(int seconds) {
    std::vector<float> samples(Rate * seconds);
    // A period of 100 samples gives 441 whole periods per second, so a looped clip joins without a
    // jump in phase.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(i % 100) / 100);
    return pack::EncodeOgg(samples, Rate);
}

class Audio : public RunFixture {
protected:
    // WAV and Ogg clips get the same name here, so the format has to be recognised from the bytes.
    static AudioSource& SourceOf(std::string bytes) {
        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(AudioClip::Load("clip", std::move(bytes)));
        return source;
    }
};

TEST_F(Audio, WithoutAnOutputPlaybackFollowsTheUnscaledClock) {
    AudioSource& source = SourceOf(RampWav(1));
    FrameTime::SetScale(0);
    Step();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Wait(0.4);
    source.Pause();
    Wait(5);
    source.UnPause();
    App().SetPaused(true);
    Wait(5);
    App().SetPaused(false);
    source.SetPitch(2);
    Wait(0.2);
    // 0.4 s at normal pitch plus 0.2 s at pitch 2 make 0.8; neither wait of 5 s counts, as first
    // the source and then the app is paused. Another 0.2 s would lead to 1.2, past the end.
    EXPECT_NEAR(source.Time(), 0.8, 1e-3);
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Wait(1.2);
    // Pitch is still 2, so 2.4 s of the clip have run: two full passes and 0.4.
    EXPECT_NEAR(source.Time(), 0.4, 1e-3);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, WhatIsHeardKeepsStepWithTheSource) {
    auto& output = LoopbackAudioOutput::Open();
    AudioSource& source = SourceOf(RampWav(2));
    // The ramp reaches 0.5 after 2 s, so a sample times 4 is the second being heard. After the
    // pause, 1.5 + 1 wraps round to 0.5; later, 1 + 0.4 * 2 gives 1.8.
    const auto secondHeardAfter = [&](double seconds) {
        Wait(seconds);
        return output.TakeMix().back() * 4;
    };

    source.SetLoop(true);
    source.Play();
    EXPECT_NEAR(secondHeardAfter(1.5), 1.5, 0.01);
    source.Pause();
    EXPECT_NEAR(secondHeardAfter(1), 0, 0.01);
    source.UnPause();
    EXPECT_NEAR(secondHeardAfter(1), 0.5, 0.01);
    source.SetTime(1);
    source.SetPitch(2);
    EXPECT_NEAR(secondHeardAfter(0.4), 1.8, 0.01);

    // By now the next pass has been decoded ahead.
    source.SetLoop(false);
    EXPECT_NEAR(secondHeardAfter(0.3), 0, 0.01);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, VorbisSourcesAreMixedAtTheirVolumesAndLoopWithoutAGap) {
    auto& output = LoopbackAudioOutput::Open();
    AudioSource& music = SourceOf(ToneOgg(1));
    AudioSource& effect = SourceOf(ToneOgg(1));
    EXPECT_EQ(music.Clip()->Length(), 1);
    // The RMS level of a sine is its amplitude divided by the square root of 2, here about 0.354.
    // Both tones run in phase, so their volumes add up to 1.5.
    const float toneLevel = 0.5f / std::numbers::sqrt2_v<float>;

    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    effect.Play();
    Wait(1);
    EXPECT_NEAR(output.TakeLevel(), 1.5 * toneLevel, 0.02);
    // The effect has ended and the music has just reached its seam. Measuring frame by frame shows
    // a gap that a longer average would hide.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        ASSERT_NEAR(output.TakeLevel(), 0.5 * toneLevel, 0.02) << "frame " << frame;
    }

    music.Object().Destroy();
    Step(3);
    output.TakeMix();
    Step();
    EXPECT_LT(output.TakeLevel(), 1e-3);
}

TEST_F(Audio, ABrokenClipIsRefusedByName) {
    for (const std::string& bytes :
         {std::string(), RampWav(0), RampWav(1).substr(0, 30), ToneOgg(1).substr(0, 500)})
        EXPECT_THAT([&] { AudioClip::Load("ding.ogg", bytes); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("ding.ogg")));
}

/// The library reads the game's settings from beside the program, as it does beside this test.
TEST(Speakers, MixInThePeriodThatTheGameSets) {
    ASSERT_TRUE(s_hasSilentSpeakers);
    ALCdevice* device = alcOpenDevice(nullptr);
    ASSERT_NE(device, nullptr);
    ALCcontext* context = alcCreateContext(device, nullptr);
    ALCint refresh = 0, frequency = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    // The context goes first, since a device with a live context cannot be closed.
    alcDestroyContext(context);
    alcCloseDevice(device);
    // ALC_REFRESH counts mixes per second, so this means periods of 2048 frames: at 48000 Hz, 23
    // in whole numbers.
    EXPECT_EQ(refresh, frequency / 2048);
}

} // namespace
} // namespace sorrelwick::test
