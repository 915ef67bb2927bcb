/*
 * Plays clips of constant, known level through the audio module and checks the mix captured by a
 * loopback output. The fixture packs two generated WAV files, starts a run and initialises the
 * module; the tests then let time pass and compare the last sample with the sum of the levels that
 * should be sounding. Tests whose timing counts from the start of playback first wait until the
 * source is playing. The vibration test at the end uses a recording device instead.
 */
#include "kernel/event/IEventManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "resources/Assets.h"
#include "resources/Publication.h"
#include "resources/audio/IAudioManager.h"
#include "resources/audio/VibrationMgr.h"
#include "resources/scene/SceneLoader.h"

#include <algorithm>

namespace sorrelwick::test {
namespace {

using namespace testing;

constexpr int NoEvent = IAudioManager::NoEvent;
constexpr const char* Music = "A/music.wav";
constexpr const char* Sound = "A/sound.wav";
/// Each clip holds one steady value, so the mix shows which are playing and how loudly.
constexpr float MusicLevel = 0.4f;
constexpr float SoundLevel = 0.1f;

// Builds a mono 16-bit PCM file in memory. One second is Rate samples of two bytes, so the loop
// stops at exactly 2 * Rate * seconds bytes. The level must stay below 1: 0.4 becomes 13107, but 1
// would give 32768, which a signed 16-bit sample cannot hold.
std::string SteadyWav(float level, int seconds) {
    constexpr std::int32_t Rate = LoopbackAudioOutput::SampleRate;
    using bundles::ToBytes;
    const auto shorts = [](auto... values) { return (ToBytes(static_cast<std::int16_t>(values)) + ...); };
    const auto chunk = [](const char* tag, const std::string& bytes) {
        return tag + ToBytes(static_cast<std::int32_t>(bytes.size())) + bytes;
    };
    std::string samples;
    for (const std::string sample = shorts(level * 32768); std::ssize(samples) < 2 * Rate * seconds;)
        samples += sample;
    const std::string format = shorts(1, 1) + ToBytes(Rate) + ToBytes(2 * Rate) + shorts(2, 16);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

auto Near(float level) {
    return FloatNear(level, 0.01f);
}

class Audio : public PublicationFixture {
protected:
    void SetUp() override {
        PublicationFixture::SetUp();
        m_output = &LoopbackAudioOutput::Open();
        Start({{"audio", {{Music, SteadyWav(MusicLevel, 2)}, {Sound, SteadyWav(SoundLevel, 1)}}}});
        InitAudio();
        Wait(0.5);
    }

    static IAudioManager& Module() { return FrameworkBoot::GetModule<IAudioManager>(); }

    /// What is heard once that much more time has passed.
    float LevelAfter(double seconds) {
        Wait(seconds);
        const std::vector<float> mix = m_output->TakeMix();
        return mix.back();
    }

    // A failed ASSERT leaves this helper but not the calling test. The id must belong to a unit
    // that has a source, because the result is dereferenced at once.
    void WaitForStart(int id) {
        ASSERT_TRUE(WaitUntil([id] { return Module().GetAudioSource(id)->IsPlaying(); }));
    }

    // Gives the sweep one frame to take effect before searching the dump, so true means that the
    // asset is still being kept.
    bool IsLoadedAfterASweep(const char* path) {
        Assets::RemoveUnusedAssets();
        Step();
        return Assets::DumpAssets().find(path) != std::string::npos;
    }

    LoopbackAudioOutput* m_output = nullptr;
};

TEST_F(Audio, ChannelsAreMixedByTheirSwitchesAndVolumes) {
    Module().PlayBgm(Music);
    Module().PlaySound(Sound, true);
    EXPECT_THAT(LevelAfter(0.2), Near(MusicLevel + SoundLevel));
    Module().SetSoundEnable(false);
    EXPECT_THAT(LevelAfter(0.1), Near(MusicLevel));
    Module().SetBgmVolume(0.5f);
    Module().SetSoundVolume(0.5f);
    EXPECT_THAT(LevelAfter(0.1), Near(MusicLevel / 2)) << "a volume must not switch a channel on";
    // By now about 2.4 s have passed, so the 2 s clip has begun its second pass and dropped the
    // volume set during the first.
    EXPECT_THAT(LevelAfter(2), Near(MusicLevel)) << "the next pass returns to the volume of the play";

    Module().SetBgmEnable(false);
    Module().PlayOtherSound(Sound);
    EXPECT_THAT(LevelAfter(0.2), Near(SoundLevel));
    Module().SetSoundEnable(true);
    // The looping sound has run on silently, so switching it on adds its 0.1 to the 0.1 of the
    // other clip.
    EXPECT_THAT(LevelAfter(0.1), Near(2 * SoundLevel));
}

TEST_F(Audio, ALoopHasNoGapAndOutlivesItsScene) {
    WaitForStart(Module().PlaySound(Sound, true));
    WritePackaged("Resources/Scenes/Next.scene", "{}");
    SceneLoader::Instance().Load("Next", LoadSceneMode::Single);
    // Takes out what was mixed before the loop ran steadily, so the minimum below covers just the
    // next 3 s, in which the 1 s clip wraps about three times.
    LevelAfter(0.1);
    Wait(3);
    const std::vector<float> mix = m_output->TakeMix();
    EXPECT_THAT(std::ranges::min(mix), Near(SoundLevel));
}

TEST_F(Audio, EveryPassFadesInAndOutAndSoDoesAStop) {
    const int id = Module().PlayBgm(Music, true, NoEvent, 0.6f, 0.6f);
    WaitForStart(id);
    for (int pass = 0; pass < 2; ++pass) {
        // The fades are curved, not linear: halfway through the 0.6 s rise the level is 1 - 0.5 *
        // 0.5 = 0.75, and halfway through the fall it is 0.25. The four waits add up to the 2 s of
        // the clip, so the second round meets the same points.
        EXPECT_THAT(LevelAfter(0.3), FloatNear(0.75f * MusicLevel, 0.04f));
        EXPECT_THAT(LevelAfter(0.7), Near(MusicLevel));
        EXPECT_THAT(LevelAfter(0.7), FloatNear(0.25f * MusicLevel, 0.05f));
        EXPECT_THAT(LevelAfter(0.3), Near(0));
    }

    Wait(1);
    Module().Stop(id);
    EXPECT_THAT(LevelAfter(0.3), FloatNear(0.25f * MusicLevel, 0.04f));
    Module().Stop(id);
    EXPECT_THAT(LevelAfter(0.4), Near(0));
    EXPECT_FALSE(IsLoadedAfterASweep(Music));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Audio, FadesAreFittedToTheClipAndCannotOverrideTheSwitch) {
    WaitForStart(Module().PlayBgm(Music, false, NoEvent, 3, 1));
    // 1.6 s lies after the rise and before the fall, which begins at 1.75 s. The next check comes
    // at 1.9 s, well into the fall.
    EXPECT_THAT(LevelAfter(1.6), Near(MusicLevel)) << "in over 1.5 s, out over the last 0.25 s";
    EXPECT_THAT(LevelAfter(0.3), Lt(MusicLevel / 2));

    WaitForStart(Module().PlayBgm(Music, true, NoEvent, 1, 0));
    Module().SetBgmEnable(false);
    EXPECT_THAT(LevelAfter(0.5), Near(0));
}

TEST_F(Audio, WhatHappensDuringALoadHoldsWhenItCompletes) {
    Module().PlayBgm(Music);
    Module().SetBgmEnable(false);
    // Stopped as soon as it was requested, the clip must neither sound nor remain loaded once the
    // load is over.
    Module().Stop(Module().PlaySound(Sound, true));
    EXPECT_THAT(LevelAfter(0.3), Near(0));
    EXPECT_FALSE(IsLoadedAfterASweep(Sound));

    Module().SetBgmEnable(true);
    Module().PlayBgm(Music);
    Module().PlayBgm(Sound);
    const int paused = Module().PlaySound(Music);
    Module().Pause(paused);
    EXPECT_THAT(LevelAfter(0.3), Near(SoundLevel));
    Module().Resume(paused);
    EXPECT_THAT(LevelAfter(0.1), Near(SoundLevel + MusicLevel));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Audio, PassesAreCountedAlsoInSilenceButNotInAPause) {
    std::vector<std::string> heard;
    FrameworkBoot::Event().Subscribe<OnAudioClipStepFinishEventArgs>(
        [&](const OnAudioClipStepFinishEventArgs& step) {
            heard.push_back(Format("event {0} after {1}", step.eventType, step.loopCount));
        });
    Module().SetSoundEnable(false);
    const int id = Module().PlaySound(Sound, false, 7);
    Module().SetStepFinish(id, [&](int passes) { heard.push_back(Format("step {0}", passes)); });
    Module().SetStopFinish(id, [&](int passes) {
        heard.push_back(Format("stop {0}", passes));
        // Changes the cache and starts another clip from inside the module's own callback, which
        // must not disturb the event that follows.
        Module().SetCacheCount(0);
        Module().PlayOtherSound(Music);
    });
    WaitForStart(id);
    Wait(0.5);
    Module().Pause(id);
    Wait(2);
    Module().Resume(id);
    // 0.5 + 0.4 s of playback leaves the 1 s clip unfinished; the 2 s of pause do not count.
    Wait(0.4);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(LevelAfter(0.5), Near(MusicLevel));
    EXPECT_THAT(heard, ElementsAre("step 1", "stop 1", "event 7 after 0"));
    EXPECT_TRUE(IsLoadedAfterASweep(Sound));
}

TEST_F(Audio, SixUnitsAreKeptAndTheRestLoseTheirIds) {
    std::vector<int> ids;
    for (int i = 0; i < 7; ++i)
        ids.push_back(Module().PlaySound(Sound));
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(LevelAfter(0.3), Near(7 * SoundLevel));
    Wait(1);

    // Stop returns whether the id is still known, also for a unit that has finished, so this
    // counts the kept units.
    const auto known = [&] { return std::ranges::count_if(ids, [](int id) { return Module().Stop(id); }); };
    EXPECT_EQ(known(), 6);
    Step();
    Module().SetCacheCount(2);
    EXPECT_EQ(known(), 2);
    // Cutting the cache to two keeps units 5 and 6, which are reused first. The next id is 8,
    // because 7 was already given out.
    EXPECT_EQ(Module().PlaySound(Sound), 5);
    EXPECT_EQ(Module().PlaySound(Sound), 6);
    EXPECT_EQ(Module().PlaySound(Sound), 8);
    Module().SetCacheCount(-1);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Audio, AUnitForgetsTheMusicItPlayed) {
    Module().SetCacheCount(1);
    const int id = Module().PlayBgm(Sound, false);
    Module().SetPitch(id, 2);
    Wait(1.5);
    // With a cache of one, the finished music unit is reused for a sound. It must then ignore the
    // music switch, survive the next PlayBgm and have its pitch back at 1.
    ASSERT_EQ(Module().PlaySound(Sound, true), id);
    Module().SetBgmEnable(false);
    Module().PlayBgm(Music);
    EXPECT_THAT(LevelAfter(0.3), Near(SoundLevel));
    EXPECT_EQ(Module().GetAudioSource(id)->Pitch(), 1);
}

TEST_F(Audio, AMissingClipFreesItsUnit) {
    Module().SetCacheCount(1);
    const int id = Module().PlaySound("A/");
    Step(2);
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("加载失败：A/(")));
    EXPECT_EQ(Module().PlaySound(Sound), id);
}

TEST_F(Audio, APreloadedClipStaysUntilItIsReleased) {
    std::map<std::string, bool> outcomes;
    for (const char* name : {Sound, "A/none.wav"})
        Module().PreLoadAudioAsset(
            name, [&](const std::string& loaded, bool isClip) { outcomes[loaded] = isClip; });
    Step(4);
    EXPECT_THAT(outcomes, UnorderedElementsAre(Pair(Sound, true), Pair("A/none.wav", false)));
    EXPECT_TRUE(IsLoadedAfterASweep(Sound));

    for (const char* name : {Sound, Sound, "A/none.wav"})
        Module().ReleaseAudioAsset(name);
    EXPECT_FALSE(IsLoadedAfterASweep(Sound));
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("加载失败")));
}

using Vibration = RunFixture;

TEST_F(Vibration, ReachesTheDeviceWhileItIsSwitchedOn) {
    const auto& device = RunState::Install<IHapticsDevice>(std::make_unique<RecordingHapticsDevice>());
    VibrationMgr& vibration = *VibrationMgr::Instance();
    vibration.TurnOffVibration();
    vibration.Preset_Heavy();
    vibration.TurnOnVibration();
    vibration.Preset_Soft();
    EXPECT_THAT(device.commands,
                AllOf(Contains(Field(&HapticCommand::preset, HapticPreset::SoftImpact)),
                      Not(Contains(Field(&HapticCommand::preset, HapticPreset::HeavyImpact)))));
}

} // namespace
} // namespace sorrelwick::test
