/*
 * Owns the audio units, keeps the switches and volumes of music and sound, and forwards calls made
 * with an id to the unit of that id. A play copies its channel's settings when it starts, and
 * later changes are pushed to the units in the map. Cached ids sit in either the free or the used
 * list; units outside both last for one play.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "resources/audio/AudioUnit.h"

#include <map>

namespace sorrelwick {

class AudioManager final : public SorrelWickFrameworkModule, public IAudioManager {
public:
    int Priority() const override { return 8; }
    bool NeedUpdate() const override { return true; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Stops the routine that makes units ahead, so that it can't resume on a manager that has shut
    // down.
    void Shutdown() override { Routines::StopAll(*this); }

    void Init(SceneObject& root) override;

    bool GetBgmEnable() const override { return m_bgm.isEnabled; }
    void SetBgmEnable(bool enable) override { SetEnable(m_bgm, enable); }
    bool GetSoundEnable() const override { return m_sound.isEnabled; }
    void SetSoundEnable(bool enable) override { SetEnable(m_sound, enable); }
    float GetBgmVolume() const override { return m_bgm.volume; }
    void SetBgmVolume(float volume) override { SetVolume(m_bgm, volume); }
    float GetSoundVolume() const override { return m_sound.volume; }
    void SetSoundVolume(float volume) override { SetVolume(m_sound, volume); }
    void SetCacheCount(int count) override;

    int PlayBgm(std::string_view soundName, bool isLoop, int eventId, float fadeIn, float fadeOut) override;
    int PlaySound(std::string_view soundName, bool isLoop, int eventId, float fadeIn,
                  float fadeOut) override {
        return Play(m_sound, soundName, isLoop, eventId, fadeIn, fadeOut);
    }
    int PlayOtherSound(std::string_view soundName, bool isLoop, int eventId, float fadeIn,
                       float fadeOut) override {
        // `OtherSound` is constant, with its switch on and volume 1, so the setters above don't
        // reach it.
        return Play(OtherSound, soundName, isLoop, eventId, fadeIn, fadeOut);
    }

    bool Resume(int id) override { return Tell(id, &AudioUnit::Resume); }
    bool Pause(int id) override { return Tell(id, &AudioUnit::Pause); }
    bool Stop(int id) override { return Tell(id, &AudioUnit::Stop); }
    bool SetVolume(int id, float volume) override { return Tell(id, &AudioUnit::SetVolume, volume); }
    bool SetPitch(int id, float pitch) override { return Tell(id, &AudioUnit::SetPitch, pitch); }
    // Lasts for the current play only, since `SetAudio` starts by resetting what the unit was
    // given.
    void SetStepFinish(int id, PassCallback callBack) override {
        Tell(id, &AudioUnit::SetStepFinish, callBack);
    }
    void SetStopFinish(int id, PassCallback callBack) override {
        Tell(id, &AudioUnit::SetStopFinish, callBack);
    }
    void SetFadeInTime(int id, float seconds) override { Tell(id, &AudioUnit::SetFadeInTime, seconds); }
    void SetFadeOutTime(int id, float seconds) override { Tell(id, &AudioUnit::SetFadeOutTime, seconds); }
    AudioSource* GetAudioSource(int id) const override;

    void PreLoadAudioAsset(const std::string& soundName, PreLoadCallback onLoadComplete) override;
    void ReleaseAudioAsset(const std::string& soundName) override;

private:
    struct Channel {
        AudioUnit::AudioChannel id;
        bool isEnabled = false;
        float volume = 0;
    };

    static const Channel OtherSound;

    // True means that the id is in the map, not that anything changed: a free cached unit ignores
    // `Stop` and still answers true.
    template <class Method, class... Args>
    bool Tell(int id, Method method, const Args&... args) {
        AudioUnit* unit = Find(id);
        if (unit)
            (unit->*method)(args...);
        return unit != nullptr;
    }

    void SetEnable(Channel& channel, bool enable);
    void SetVolume(Channel& channel, float volume);
    int Play(const Channel& channel, std::string_view soundName, bool isLoop, int eventId, float fadeIn,
             float fadeOut);
    AudioUnit* Find(int id) const;
    AudioUnit& RequirOneAudioUnit();
    AudioUnit& AddUnit(bool isCached);
    void Recycle(AudioUnit& unit);
    Routine PreloadAudioUnit();
    // Counts free and used ids together, as the limit covers both.
    int CachedCount() const { return static_cast<int>(m_freeCached.size() + m_usedCached.size()); }

    Ref<SceneObject> m_audioRoot;
    Channel m_bgm{AudioUnit::AudioChannel::Bgm};
    Channel m_sound{AudioUnit::AudioChannel::Sound};

    // Owns the units, ordered by id so that `Update` can go on from an id whose unit has just been
    // erased.
    std::map<int, Pooled<AudioUnit>> m_units;
    // Grows by one for each unit made, so the first id is 1 and 0 stays free to mean no music.
    int m_lastAudioId = 0;
    /// The unit of the music; 0 while there is none.
    int m_mainId = 0;
    /// The ids of the units that keep their sources between plays, oldest first.
    std::vector<int> m_freeCached;
    // An id moves here when its unit is taken for a play, and back to the free list when that
    // ends; it is never in both.
    std::vector<int> m_usedCached;
    int m_maxCacheCount = 0;

    /// One entry for each reference that a pre-load holds.
    std::multimap<std::string, AssetRequestPtr> m_preloaded;
};

} // namespace sorrelwick
