/*
 * Passes haptic requests straight on to the static `Haptics` functions and keeps no state of its
 * own, so switching vibration on or off acts on `Haptics` itself. The preset methods differ only
 * in the `HapticPreset` they play. Waking the component registers it as the shared instance.
 */
#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "platform/native/Haptics.h"

namespace sorrelwick {

/// The game's one way to haptic feedback. Intensity and sharpness run from 0 to 1.
class VibrationMgr final : public TMonoSingleton<VibrationMgr> {
public:
    bool IsHapticsSupport() const { return Haptics::IsSupported(); }
    void TurnOnVibration() { Haptics::SetOn(true); }
    void TurnOffVibration() { Haptics::SetOn(false); }
    void StopAllVibration() { Haptics::StopAll(); }
    void StopContinuousVibration() { Haptics::StopContinuous(); }

    void NormalVibrate() { Haptics::Vibrate(); }
    void Tune_Transient(float intensity, float sharpness) { Haptics::Transient(intensity, sharpness); }
    // Intensity and sharpness go on as given, with no clamping here, so a caller has to stay
    // within 0 to 1.
    void Tune_Continuous(float intensity, float sharpness, float duration) {
        Haptics::Continuous(intensity, sharpness, duration);
    }

    void Preset_Selection() { Haptics::Play(HapticPreset::Selection); }
    void Preset_Success() { Haptics::Play(HapticPreset::Success); }
    void Preset_Warning() { Haptics::Play(HapticPreset::Warning); }
    void Preset_Failure() { Haptics::Play(HapticPreset::Failure); }
    void Preset_Rigid() { Haptics::Play(HapticPreset::RigidImpact); }
    void Preset_Soft() { Haptics::Play(HapticPreset::SoftImpact); }
    void Preset_Light() { Haptics::Play(HapticPreset::LightImpact); }
    void Preset_Medium() { Haptics::Play(HapticPreset::MediumImpact); }
    void Preset_Heavy() { Haptics::Play(HapticPreset::HeavyImpact); }

private:
    // Registration is unconditional: the object that wakes last is the registered one. It must
    // outlive scene changes because the registered pointer is a plain `this`.
    void Awake() override {
        InstanceOf<VibrationMgr>() = this;
        Object().SurviveSceneChanges();
    }
};

} // namespace sorrelwick
