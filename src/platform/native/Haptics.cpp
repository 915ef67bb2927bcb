/*
 * Builds a command for each request and hands it to the device installed in `RunState`, if there
 * is one. Requests to play pass through `SendIfOn`, which limits their values and obeys the
 * switch; the two stops go straight to `Send`, so they can still end an effect after switching
 * off.
 */
#include "platform/native/Haptics.h"

#include "platform/core/RunState.h"

#include <algorithm>

namespace sorrelwick {
namespace {

using Kind = HapticCommand::Kind;

struct HapticsSwitch {
    bool isOn = true;
};

void Send(const HapticCommand& command) {
    if (auto* device = RunState::Find<IHapticsDevice>())
        device->Execute(command);
}

// Takes the command by value to clamp its own copy: an intensity of 1.5 is sent as 1. The duration
// goes through unchanged.
void SendIfOn(HapticCommand command) {
    command.intensity = std::clamp(command.intensity, 0.f, 1.f);
    command.sharpness = std::clamp(command.sharpness, 0.f, 1.f);
    if (Haptics::IsOn())
        Send(command);
}

} // namespace

bool Haptics::IsSupported() {
    return RunState::Find<IHapticsDevice>() != nullptr;
}

bool Haptics::IsOn() {
    return RunState::Get<HapticsSwitch>().isOn;
}

// Sends nothing to the device, so ending an effect that is already playing takes a stop call.
void Haptics::SetOn(bool isOn) {
    RunState::Get<HapticsSwitch>().isOn = isOn;
}

void Haptics::Vibrate() {
    SendIfOn({.kind = Kind::Vibrate});
}

void Haptics::Transient(float intensity, float sharpness) {
    SendIfOn({.kind = Kind::Transient, .intensity = intensity, .sharpness = sharpness});
}

void Haptics::Continuous(float intensity, float sharpness, float seconds) {
    SendIfOn({.kind = Kind::Continuous, .intensity = intensity, .sharpness = sharpness, .seconds = seconds});
}

void Haptics::Play(HapticPreset preset) {
    SendIfOn({.kind = Kind::Preset, .preset = preset});
}

void Haptics::StopContinuous() {
    Send({.kind = Kind::StopContinuous});
}

void Haptics::StopAll() {
    Send({.kind = Kind::StopAll});
}

} // namespace sorrelwick
