/*
 * Carries one play from loading to its end. `SetAudio` requests the clip, `OnClipLoaded` starts
 * the source, and `Update` advances the fade and the clock until a pass ends or a stop completes.
 * The state steers this: a finished unit waits for the manager to recycle it, and an idle one
 * ignores playback calls.
 */
#include "resources/audio/AudioUnit.h"

#include "kernel/event/IEventManager.h"
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "resources/Assets.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

void AudioUnit::InitAudio(int id, SceneObject& root) {
    m_id = id;
    m_source = root.AddComponent<AudioSource>();
    m_state = State::Finished;
}

void AudioUnit::SetAudio(std::string_view soundName, Play play) {
    ClearResrouces();
    m_play = std::move(play);
    // State and request are both set before the subscription, since `OnClipLoaded` returns unless
    // the unit is loading, and `StopAtOnce` needs the request.
    m_state = State::Loading;
    m_clipAsset = Assets::LoadAssetAsync<AudioClip>(soundName);
    m_clipAsset->completed += {this, &AudioUnit::OnClipLoaded};
}

void AudioUnit::Update(float elapseSeconds) {
    // The time of the frame in which the clip started had passed before it did.
    if (!IsInUse() || m_state == State::Loading || FrameTime::FrameCount() == m_startFrame)
        return;
    // A paused unit that is being stopped still fades, or it would not finish until resumed.
    if (!m_isPaused || m_state == State::Stopping)
        AdvanceFade(elapseSeconds);
    if (m_isPaused || !IsInUse())
        return;

    m_playTime += elapseSeconds;
    if (m_playTime >= m_audioLength)
        EndPass();
    else if (m_state == State::Playing && m_playTime >= m_audioLength - m_play.fadeOutTime)
        FadeOut(State::NearEnd);
}

void AudioUnit::Pause() {
    // A pause during loading is kept in the flag, and `OnClipLoaded` pauses the source again after
    // starting it.
    if (IsInUse() && !std::exchange(m_isPaused, true) && m_source)
        m_source->Pause();
}

void AudioUnit::Resume() {
    if (IsInUse() && std::exchange(m_isPaused, false) && m_source)
        m_source->UnPause();
}

void AudioUnit::Stop() {
    if (!IsInUse() || m_state == State::Stopping)
        return;
    if (m_state != State::Loading && m_play.isEnabled && m_play.fadeOutTime > 0)
        FadeOut(State::Stopping);
    else
        StopAtOnce();
}

void AudioUnit::IsEnable(bool enable) {
    m_play.isEnabled = enable;
    SetVolume(m_play.volume);
}

void AudioUnit::SetVolume(float volume) {
    if (IsInUse() && m_source)
        m_source->SetVolume(m_play.isEnabled ? volume : 0);
}

void AudioUnit::SetPitch(float pitch) {
    if (IsInUse() && m_source)
        m_source->SetPitch(pitch);
}

void AudioUnit::ClearResrouces() {
    if (m_source) {
        m_source->SetClip(nullptr);
        m_source->SetPitch(1);
    }
    ForgetClipAsset();
    // Idle, not finished: otherwise the next `Update` would recycle the unit again and erase it
    // while the free list still holds its id.
    m_state = State::Idle;
    m_play = {};
    m_fade.reset();
    m_playTime = 0;
    m_loopCount = 0;
    m_isPaused = false;
}

void AudioUnit::Clear() {
    ClearResrouces();
    if (const Ref<AudioSource> source = std::exchange(m_source, nullptr))
        source->Destroy();
    m_id = 0;
}

void AudioUnit::OnClipLoaded(AssetRequest& request) {
    // An earlier handler of the same completion may have stopped this play.
    if (m_state != State::Loading)
        return;
    const auto clip = request.Asset<AudioClip>();
    if (!clip || !m_source)
        return StopAtOnce();

    m_audioLength = clip->Length();
    m_startFrame = FrameTime::FrameCount();
    FitFades();
    m_source->SetClip(clip);
    m_source->SetLoop(m_play.isLoop);
    BeginPass();
    m_source->Play();
    if (m_isPaused)
        m_source->Pause();
}

// Keeps the two fades from overlapping. For a 10-second clip with a 12-second fade-in and a
// 5-second fade-out, the fade-in becomes 6, which leaves 4, so the fade-out becomes 2 and begins
// at second 8.
void AudioUnit::FitFades() {
    float& in = m_play.fadeInTime = std::max(m_play.fadeInTime, 0.f);
    if (in >= m_audioLength)
        in /= 2;
    if (const float rest = m_audioLength - in; m_play.fadeOutTime >= rest)
        m_play.fadeOutTime = std::max(rest / 2, 0.f);
}

void AudioUnit::BeginPass() {
    m_state = State::Playing;
    m_fade.reset();
    if (m_play.isEnabled && m_play.fadeInTime > 0)
        m_fade = Fade{0, m_play.volume, m_play.fadeInTime};
    SetVolume(m_fade ? 0 : m_play.volume);
}

void AudioUnit::EndPass() {
    if (m_state == State::Stopping)
        StopAtOnce();
    // After the first pass the event carries 0, the passes before it, while the callback below
    // gets 1.
    if (m_play.callBackEventId >= 0)
        FrameworkBoot::Event().Fire<OnAudioClipStepFinishEventArgs>(m_play.callBackEventId, m_loopCount,
                                                                    m_id);
    m_playTime = 0;
    ++m_loopCount;
    Guarded([this] { m_play.stepCallBack(m_loopCount); });

    if (!m_play.isLoop) {
        // The clip stays loaded, for the next time it is played.
        SetVolume(0);
        m_state = State::Finished;
        Guarded([this] { m_play.stopCallBack(m_loopCount); });
    } else if (m_state == State::Playing || m_state == State::NearEnd) {
        // A callback may have stopped the unit, so a new pass begins only in these two states.
        BeginPass();
    }
}

void AudioUnit::FadeOut(State state) {
    m_state = state;
    // A stop at second 9.5 of a 10-second clip with a 2-second fade-out gets 0.5 seconds.
    m_fade = Fade{m_play.volume, 0, std::min(m_play.fadeOutTime, m_audioLength - m_playTime)};
}

void AudioUnit::AdvanceFade(float elapseSeconds) {
    if (!m_fade)
        return;
    m_fade->elapsed += elapseSeconds;
    // Testing this first avoids dividing by a zero duration. Half-way through, the easing gives
    // 0.75, so a fade from 0.8 to 0 stands at 0.2.
    const bool isOver = m_fade->elapsed >= m_fade->duration;
    const float progress = isOver ? 1 : Evaluate(Ease::OutQuad, m_fade->elapsed / m_fade->duration);
    SetVolume(std::lerp(m_fade->from, m_fade->to, progress));
    if (!isOver)
        return;
    m_fade.reset();
    // A near-end fade leaves the unit playing in silence until its clock reaches the end.
    if (m_state == State::Stopping)
        StopAtOnce();
}

void AudioUnit::StopAtOnce() {
    // Comes before the state change, because `SetVolume` ignores a finished unit.
    SetVolume(0);
    m_state = State::Finished;
    if (m_source)
        m_source->Stop();
    // Callers get here only with a unit in use, so the request is set. A failed one isn't
    // released.
    if (m_clipAsset->Error().empty())
        m_clipAsset->Release();
    ForgetClipAsset();
}

void AudioUnit::ForgetClipAsset() {
    // Without this, a late completion could reach the unit while it loads the clip of its next
    // play.
    if (const AssetRequestPtr request = std::exchange(m_clipAsset, nullptr))
        request->completed -= {this, &AudioUnit::OnClipLoaded};
}

} // namespace sorrelwick
