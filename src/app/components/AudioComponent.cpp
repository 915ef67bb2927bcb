/*
 * Keeps the audio module and the player's records in step. Each setter changes the module first
 * and then stores the value under its own key. When the module is ready, the stored values go back
 * through the same setters.
 */
#include "app/components/AudioComponent.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"

namespace sorrelwick {
namespace {

constexpr std::string_view IsBgmEnableKey = "Audio_IsBgmEnable";
constexpr std::string_view IsSoundEnableKey = "Audio_IsSoundEnable";
constexpr std::string_view BgmVolumeKey = "Audio_BgmVolume";
constexpr std::string_view SoundVolumeKey = "Audio_SoundVolume";

} // namespace

void AudioComponent::SetIsBgmEnable(bool isOn) {
    Module().SetBgmEnable(isOn);
    AppBoot::DataRecord().SetBool(IsBgmEnableKey, isOn);
}

void AudioComponent::SetIsSoundEnable(bool isOn) {
    Module().SetSoundEnable(isOn);
    AppBoot::DataRecord().SetBool(IsSoundEnableKey, isOn);
}

void AudioComponent::SetBgmVolume(float volume) {
    Module().SetBgmVolume(volume);
    AppBoot::DataRecord().SetFloat(BgmVolumeKey, volume);
}

void AudioComponent::SetSoundVolume(float volume) {
    Module().SetSoundVolume(volume);
    AppBoot::DataRecord().SetFloat(SoundVolumeKey, volume);
}

void AudioComponent::OnModuleReady() {
    // The module is initialised on the start-up object before any setting is applied to it.
    Module().Init(AppBoot::Instance()->Object());

    DataRecordComponent& records = AppBoot::DataRecord();
    // Without a stored value, sound and music are on and both volumes are 1. As the setters also
    // store, a first run writes these defaults to the records.
    SetIsBgmEnable(records.GetBool(IsBgmEnableKey, true));
    SetIsSoundEnable(records.GetBool(IsSoundEnableKey, true));
    SetBgmVolume(records.GetFloat(BgmVolumeKey, 1));
    SetSoundVolume(records.GetFloat(SoundVolumeKey, 1));
}

} // namespace sorrelwick
