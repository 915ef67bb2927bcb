/*
 * Offers the sound settings in two forms, lasting setters that also write to the records and
 * temporary ones that touch only the module.
 */
#pragma once

#include "app/components/ModuleComponent.h"
#include "resources/audio/IAudioManager.h"

namespace sorrelwick {

/// The player's four sound settings, which last across runs.
///
///     AppBoot::Audio().SetIsBgmEnable(false);
///     AppBoot::Audio()->PlaySound(path);
class AudioComponent final : public ModuleComponent<AudioComponent, IAudioManager> {
public:
    static constexpr std::string_view ModuleName = "Audio";

    // The getters ask the module and not the records, so after a temporary change they give the
    // temporary value.
    bool IsBgmEnable() const { return Module().GetBgmEnable(); }
    bool IsSoundEnable() const { return Module().GetSoundEnable(); }
    float BgmVolume() const { return Module().GetBgmVolume(); }
    float SoundVolume() const { return Module().GetSoundVolume(); }

    void SetIsBgmEnable(bool isOn);
    void SetIsSoundEnable(bool isOn);
    void SetBgmVolume(float volume);
    void SetSoundVolume(float volume);

    /// For this run only.
    void SetIsBgmEnableTemp(bool isOn) { Module().SetBgmEnable(isOn); }
    void SetIsSoundEnableTemp(bool isOn) { Module().SetSoundEnable(isOn); }

private:
    // Restores the stored settings. Awake calls it only when the audio module was found.
    void OnModuleReady() override;
};

} // namespace sorrelwick
