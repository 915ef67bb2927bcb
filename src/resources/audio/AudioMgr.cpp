/*
 * Maps the game's fixed sound keys to asset paths and plays them through the audio module.
 * `ApplyAudioNames` fills the table of paths, which lives in the run state; a `GameSound` then
 * looks up its path and picks music or sound by its key.
 */
#include "resources/audio/AudioMgr.h"

#include "kernel/module/FrameworkBoot.h"
#include "resources/gametables/AudioConstTableConfig.h"

#include <array>

namespace sorrelwick {
namespace {

constexpr int MusicKey = static_cast<int>(AudioConstType::Bgm_1);
// Sizes the array of paths, so `Snd_15` has to stay the highest key.
constexpr int KeyCount = static_cast<int>(AudioConstType::Snd_15) + 1;

struct AudioNames {
    std::array<std::string, KeyCount> paths;
};

} // namespace

void GameSound::operator()(bool isLoop, int callBackEventId) const {
    (m_key == MusicKey ? AudioMgr::PlayBgm : AudioMgr::PlaySound)(Path(), isLoop, callBackEventId);
}

const std::string& GameSound::Path() const {
    // `at` throws for a key outside the table.
    return RunState::Get<AudioNames>().paths.at(m_key);
}

void AudioMgr::ApplyAudioNames() {
    for (int key = 0; key < KeyCount; ++key) {
        const std::string name = AudioConstTableConfigCategory::QueryString(static_cast<AudioConstType>(key));
        // A sound named `Pop` becomes `Assets/Res/AssetBundle/FolderBundle/Sound/Pop`.
        RunState::Get<AudioNames>().paths[key] =
            key == MusicKey ? ApplyBgmFullPath(name) : ApplySoundFullPath(name);
    }
}

std::string AudioMgr::ApplyBgmFullPath(std::string_view bgmPath) {
    return Format("Assets/Res/AssetBundle/FileBundle/Bgm/{0}", bgmPath);
}

std::string AudioMgr::ApplySoundFullPath(std::string_view soundPath) {
    return Format("Assets/Res/AssetBundle/FolderBundle/Sound/{0}", soundPath);
}

void AudioMgr::PlayBgm(std::string_view soundName, bool isLoop, int callBackEventId) {
    // No fades are passed, so the interface's default of 0 applies, and the id is dropped.
    FrameworkBoot::GetModule<IAudioManager>().PlayBgm(soundName, isLoop, callBackEventId);
}

void AudioMgr::PlaySound(std::string_view soundName, bool isLoop, int callBackEventId) {
    FrameworkBoot::GetModule<IAudioManager>().PlaySound(soundName, isLoop, callBackEventId);
}

} // namespace sorrelwick
