/*
 * Tracks a clip's position by the unscaled frame clock and makes a voice, if there is one, follow
 * along. Play, Pause, UnPause and Stop move between three states, and Update books the time passed
 * since `m_lastAdvance`. SyncVoice then hands the levels on and feeds or pauses the voice. Nothing
 * read from the voice alters the state or the position.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioVoice.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

constexpr float HighestPitch = 3;

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!m_clip || !IsActiveAndEnabled())
        return;
    if (m_state == State::Paused)
        return UnPause();
    if (m_state == State::Playing)
        m_time = 0;
    m_state = State::Playing;
    m_lastAdvance = FrameTime::UnscaledSinceStart();
    OpenVoice();
}

void AudioSource::Pause() {
    if (m_state != State::Playing)
        return;
    // Booking the time up to now may reach the clip's end, which leaves the source stopped, so the
    // state is checked again before it becomes paused.
    Advance();
    if (m_state == State::Playing)
        m_state = State::Paused;
    SyncVoice();
}

void AudioSource::UnPause() {
    if (m_state != State::Paused)
        return;
    m_state = State::Playing;
    // Otherwise the next Advance would count the time spent paused.
    m_lastAdvance = FrameTime::UnscaledSinceStart();
    SyncVoice();
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_time = 0;
    m_voice.reset();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip)
        return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetTime(float seconds) {
    m_time = std::clamp(seconds, 0.f, m_clip ? m_clip->Length() : 0.f);
    m_lastAdvance = FrameTime::UnscaledSinceStart();
    // A voice takes its start position only when it is opened, so a jump needs a new one.
    if (m_state != State::Stopped)
        OpenVoice();
}

void AudioSource::SetLoop(bool loop) {
    if (std::exchange(m_loop, loop) != loop && m_state != State::Stopped && m_voice &&
        !m_voice->TrySetLoop(loop))
        OpenVoice();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
    SyncVoice();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, 0.f, HighestPitch);
    SyncVoice();
}

void AudioSource::Update() {
    if (m_state == State::Playing)
        Advance();
    SyncVoice();
}

void AudioSource::OnApplicationPause(bool) {
    m_lastAdvance = FrameTime::UnscaledSinceStart();
    SyncVoice();
}

void AudioSource::Advance() {
    const double now = FrameTime::UnscaledSinceStart();
    // The clock mark moves on even while the application is paused, so that time is dropped and
    // not caught up later.
    const double elapsed = now - std::exchange(m_lastAdvance, now);
    if (!Application::Current().IsPaused())
        m_time += elapsed * m_pitch;
    if (m_time < m_clip->Length())
        return;

    // The voice is left to ring out, since the device runs a little behind the frames.
    m_time = m_loop ? std::fmod(m_time, m_clip->Length()) : 0;
    if (!m_loop)
        m_state = State::Stopped;
}

void AudioSource::OpenVoice() {
    m_voice = AudioVoice::Open(m_clip, m_time, m_loop);
    SyncVoice();
}

void AudioSource::SyncVoice() {
    if (!m_voice)
        return;
    m_voice->SetLevels(m_volume, m_pitch);
    // A source that ended by itself is stopped but still fed, so its tail is heard.
    if (m_state == State::Paused || m_pitch == 0 || Application::Current().IsPaused())
        m_voice->Pause();
    else
        m_voice->Feed();
}

} // namespace sorrelwick
