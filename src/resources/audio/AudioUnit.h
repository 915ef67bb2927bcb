#pragma once

#include "kernel/pool/ReferencePool.h"
#include "platform/audio/AudioSource.h"
#include "resources/audio/IAudioManager.h"
#include "resources/request/AssetRequest.h"

namespace sorrelwick {

/// Serves one play at a time on a source of its own: loads the clip, fades it, and counts its passes. The
/// source repeats by itself; the unit follows it on the game's clock.
class AudioUnit final : public IReference, public Trackable {
public:
    enum class AudioChannel { Bgm, Sound, OtherSound };

    struct Play {
        AudioChannel channel = AudioChannel::Sound;
        bool isEnabled = true;
        float volume = 0;
        bool isLoop = false;
        int callBackEventId = IAudioManager::NoEvent;
        float fadeInTime = 0;
        float fadeOutTime = 0;
        IAudioManager::PassCallback stepCallBack;
        IAudioManager::PassCallback stopCallBack;
    };

    /// Gives the unit its id and a source on `root`. It then counts as finished, ready to be recycled.
    void InitAudio(int id, SceneObject& root);
    void SetAudio(std::string_view soundName, Play play);
    void Update(float elapseSeconds);

    void Pause();
    void Resume();
    void Stop();
    void IsEnable(bool enable);
    void SetVolume(float volume);
    float GetVolume() const { return m_source ? m_source->Volume() : 0; }
    void SetPitch(float pitch);
    void SetStepFinish(IAudioManager::PassCallback callBack) { m_play.stepCallBack = std::move(callBack); }
    void SetStopFinish(IAudioManager::PassCallback callBack) { m_play.stopCallBack = std::move(callBack); }
    void SetFadeInTime(float seconds) { m_play.fadeInTime = seconds; }
    void SetFadeOutTime(float seconds) { m_play.fadeOutTime = seconds; }

    /// Makes the unit idle; it keeps its id and its source.
    void ClearResrouces();
    void Clear() override;

    int Id() const { return m_id; }
    AudioChannel Channel() const { return m_play.channel; }
    bool NeedDestory() const { return m_state == State::Finished; }
    bool IsAudioClipNull() const { return !m_source || !m_source->Clip(); }
    AudioSource* GetAudioSource() const { return m_source.Get(); }

private:
    enum class State { Idle, Loading, Playing, NearEnd, Stopping, Finished };

    struct Fade {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };

    bool IsInUse() const { return m_state != State::Idle && m_state != State::Finished; }
    void OnClipLoaded(AssetRequest& request);
    void FitFades();
    void BeginPass();
    void EndPass();
    void FadeOut(State state);
    void AdvanceFade(float elapseSeconds);
    void StopAtOnce();
    void ForgetClipAsset();

    int m_id = 0;
    Ref<AudioSource> m_source;
    State m_state = State::Idle;
    Play m_play;
    AssetRequestPtr m_clipAsset;
    std::optional<Fade> m_fade;
    std::uint64_t m_startFrame = 0;
    float m_audioLength = 0;
    float m_playTime = 0;
    int m_loopCount = 0;
    bool m_isPaused = false;
};

} // namespace sorrelwick
