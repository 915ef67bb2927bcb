/*
 * Builds asset paths by putting names under fixed folders and leaving the rest to `R` and the
 * framework's helpers.
 */
#include "resources/Constant.h"

#include "kernel/text/Format.h"
#include "resources/R.h"

namespace sorrelwick::Constant::AssetPath {

std::string GetScene(std::string_view assetName) {
    return "Assets/Scenes/" + R::GetScene(assetName);
}

std::string GetUserAvatar(std::string_view assetName) {
    return GetImageSprite("UI/head", assetName);
}

std::string GetBgm(std::string_view assetName) {
    // Shares the folder of `GetSound`, so moving one moves both.
    return GetSound(assetName);
}

std::string GetSound(std::string_view assetName) {
    // For "a" the text passed on is "FileBundle/Music/sound/a".
    return GetAssetBundleRoot(Format("FileBundle/Music/sound/{0}", assetName));
}

std::string GetMusicItemCoverPath(std::string_view coverShortPath) {
    // `GetRoomSingleItemCoverPath` calls this too, so a new folder here applies to both.
    return GetImageSprite("UI/payUpgrade", coverShortPath);
}

std::string GetRoomSingleItemCoverPath(std::string_view coverShortPath) {
    return GetMusicItemCoverPath(coverShortPath);
}

std::string GetPropItemPath(std::string_view coverShortPath) {
    return GetImageSprite("v220UI/LittleSister", coverShortPath);
}

std::string GetSpineAsset(std::string_view assetNameWithFolder) {
    return Format(assetNameWithFolder);
}

} // namespace sorrelwick::Constant::AssetPath
