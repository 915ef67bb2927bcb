#pragma once

#include <vector>

namespace sorrelwick {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

struct HapticCommand {
    enum class Kind { Vibrate, Transient, Continuous, Preset, StopContinuous, StopAll };

    Kind kind;
    HapticPreset preset{};
    /// Both from 0 to 1.
    float intensity = 0;
    float sharpness = 0;
    float seconds = 0;

    bool operator==(const HapticCommand&) const = default;
};

/// The motor. A run has none unless one is installed in `RunState`.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    virtual void Execute(const HapticCommand& command) = 0;
};

class RecordingHapticsDevice final : public IHapticsDevice {
public:
    void Execute(const HapticCommand& command) override { commands.push_back(command); }

    std::vector<HapticCommand> commands;
};

/// Vibration. Without a device, or while switched off, nothing is played.
class Haptics {
public:
    static bool IsSupported();
    static bool IsOn();
    static void SetOn(bool isOn);

    /// The device's default vibration.
    static void Vibrate();
    static void Transient(float intensity, float sharpness);
    static void Continuous(float intensity, float sharpness, float seconds);
    static void Play(HapticPreset preset);

    /// Both also work while switched off.
    static void StopContinuous();
    static void StopAll();
};

} // namespace sorrelwick
