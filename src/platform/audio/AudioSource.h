#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace sorrelwick {

class AudioVoice;

/// Plays one clip at a time; any number of sources are mixed. It never starts by itself, stops when it is
/// disabled, and holds still while the application is paused.
///
/// Its state and position follow the unscaled frame clock, so they are the same with and without a sound
/// device.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Starts from `Time()`, which is 0 unless it was set or the source is paused; a playing source starts
    /// over. Without a clip, or while disabled, nothing happens.
    void Play();
    void Pause();
    /// Goes on after `Pause`; otherwise nothing happens.
    void UnPause();
    void Stop();
    /// False while paused, and once a clip that does not loop has ended.
    bool IsPlaying() const { return m_state == State::Playing; }

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// The speed, from 0 to 3.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

    void Advance();
    void OpenVoice();
    void SyncVoice();

    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<AudioVoice> m_voice;
    State m_state = State::Stopped;
    double m_time = 0;
    double m_lastAdvance = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
};

} // namespace sorrelwick
