#pragma once

#include "resources/audio/IAudioManager.h"

namespace sorrelwick {

/// One of the game's own sounds, or its music. Calling it plays it.
class GameSound {
public:
    /// `key` is a value of `AudioConstType`.
    constexpr explicit GameSound(int key) : m_key(key) {}

    void operator()(bool isLoop = false, int callBackEventId = IAudioManager::NoEvent) const;
    /// Empty until `AudioMgr::ApplyAudioNames` has run.
    const std::string& Path() const;

private:
    int m_key;
};

/// The game's music and sounds by name: `AudioMgr::Bgm_1(true)`, `AudioMgr::Sound_14()`.
class AudioMgr {
public:
    static constexpr GameSound Bgm_1{0};
    static constexpr GameSound Sound_2{1};
    static constexpr GameSound Sound_3{2};
    static constexpr GameSound Sound_4{3};
    static constexpr GameSound Sound_5{4};
    static constexpr GameSound Sound_6{5};
    static constexpr GameSound Sound_7{6};
    static constexpr GameSound Sound_8{7};
    static constexpr GameSound Sound_9{8};
    static constexpr GameSound Sound_10{9};
    static constexpr GameSound Sound_11{10};
    static constexpr GameSound Sound_12{11};
    static constexpr GameSound Sound_13{12};
    static constexpr GameSound Sound_14{13};
    static constexpr GameSound Sound_15{14};

    /// Their paths, by what they are for.
    static const std::string& m_mainBgm() { return Bgm_1.Path(); }
    static const std::string& s_hongbao() { return Sound_2.Path(); }
    static const std::string& s_hongbaoComming() { return Sound_3.Path(); }
    static const std::string& s_getMoney() { return Sound_4.Path(); }
    static const std::string& s_getRmb() { return Sound_5.Path(); }
    static const std::string& s_network() { return Sound_6.Path(); }
    static const std::string& s_networkFail() { return Sound_7.Path(); }
    static const std::string& s_normalClick() { return Sound_8.Path(); }
    static const std::string& s_normalUIClose() { return Sound_9.Path(); }
    static const std::string& s_normalUIOpen() { return Sound_10.Path(); }
    static const std::string& s_click() { return Sound_11.Path(); }
    static const std::string& s_getPackage() { return Sound_12.Path(); }
    static const std::string& s_move() { return Sound_13.Path(); }
    static const std::string& s_success() { return Sound_14.Path(); }
    static const std::string& s_fail() { return Sound_15.Path(); }

    /// Takes the paths from the sound-name table, once that has been read.
    static void ApplyAudioNames();
    static std::string ApplyBgmFullPath(std::string_view bgmPath);
    static std::string ApplySoundFullPath(std::string_view soundPath);

    static void PlayBgm(std::string_view soundName, bool isLoop = true,
                        int callBackEventId = IAudioManager::NoEvent);
    static void PlaySound(std::string_view soundName, bool isLoop = false,
                          int callBackEventId = IAudioManager::NoEvent);

    /// These change nothing: the switches are the player's, and belong to the audio component.
    static void TurnOnAllMnS() {}
    static void TurnOffAllMnS() {}
    static void TurnBackLastMnSState() {}
};

} // namespace sorrelwick
