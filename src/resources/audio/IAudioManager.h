#pragma once

#include "platform/core/Delegate.h"

#include <string>
#include <string_view>

namespace sorrelwick {

class AudioSource;
class SceneObject;

/// A pass through a clip has ended, and its play was given an event id.
struct OnAudioClipStepFinishEventArgs {
    int eventType = -1;
    /// The passes before this one.
    int loopCount = -1;
    int musicId = 0;
};

/// Music and sounds, named by their asset paths. A play answers the id of the unit that serves it, at once,
/// and sounds when its clip has loaded. Units are reused, so an id kept after its sound has ended may reach a
/// later one.
class IAudioManager {
public:
    static constexpr int NoEvent = -1;

    /// Is given the number of passes that have ended.
    using PassCallback = ActionOf<int>;
    /// Is given the name, and whether it is a clip.
    using PreLoadCallback = ActionOf<const std::string&, bool>;

    virtual ~IAudioManager() = default;

    /// Makes "AudioRoot" beside `root`. The switches are off and the volumes 0 until they are set.
    virtual void Init(SceneObject& root) = 0;

    /// What is switched off plays on in silence.
    virtual bool GetBgmEnable() const = 0;
    virtual void SetBgmEnable(bool enable) = 0;
    virtual bool GetSoundEnable() const = 0;
    virtual void SetSoundEnable(bool enable) = 0;
    virtual float GetBgmVolume() const = 0;
    virtual void SetBgmVolume(float volume) = 0;
    virtual float GetSoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    /// How many units keep their sources between plays.
    virtual void SetCacheCount(int count) = 0;

    /// Stops the music before it. The fades are in seconds, and apply to every pass.
    virtual int PlayBgm(std::string_view soundName, bool isLoop = true, int callBackEventId = NoEvent,
                        float fadeInTime = 0, float fadeOutTime = 0) = 0;
    virtual int PlaySound(std::string_view soundName, bool isLoop = false, int callBackEventId = NoEvent,
                          float fadeInTime = 0, float fadeOutTime = 0) = 0;
    /// At full volume, whatever the switches say.
    virtual int PlayOtherSound(std::string_view soundName, bool isLoop = false, int callBackEventId = NoEvent,
                               float fadeInTime = 0, float fadeOutTime = 0) = 0;

    /// These answer whether the id is known.
    virtual bool Resume(int audioId) = 0;
    virtual bool Pause(int audioId) = 0;
    virtual bool Stop(int audioId) = 0;
    /// Until the next pass, which returns to the volume of the play.
    virtual bool SetVolume(int audioId, float volume) = 0;
    virtual bool SetPitch(int audioId, float pitch) = 0;

    /// After each pass.
    virtual void SetStepFinish(int audioId, PassCallback callBack) = 0;
    /// When a clip that does not repeat reaches its end.
    virtual void SetStopFinish(int audioId, PassCallback callBack) = 0;
    virtual void SetFadeInTime(int audioId, float fadeInTime) = 0;
    virtual void SetFadeOutTime(int audioId, float fadeOutTime) = 0;
    virtual AudioSource* GetAudioSource(int audioId) const = 0;

    /// Keeps a clip loaded until `ReleaseAudioAsset`.
    virtual void PreLoadAudioAsset(const std::string& soundName, PreLoadCallback onLoadComplete = {}) = 0;
    virtual void ReleaseAudioAsset(const std::string& soundName) = 0;
};

} // namespace sorrelwick
