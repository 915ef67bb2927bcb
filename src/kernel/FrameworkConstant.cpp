/*
 * Builds asset paths by putting a bare name into a fixed pattern. It works on text alone: nothing
 * is looked up, so a wrong name shows only when the asset is loaded.
 */
#include "kernel/FrameworkConstant.h"

#include "kernel/text/Format.h"

namespace sorrelwick::FrameworkConstant::AssetPath {

// Adds no extension, so the name must bring its own if the asset needs one.
std::string GetAssetBundleRoot(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/{0}", assetName);
}

std::string GetUIFromResources(std::string_view assetName) {
    return Format("Assets/Resources/UI/Window/{0}/{0}", assetName);
}

// The name serves as both folder and file: "Shop" gives
// "Assets/Res/AssetBundle/FolderBundle/UI/Shop/Shop.prefab".
std::string GetUI(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FolderBundle/UI/{0}/{0}.prefab", assetName);
}

std::string GetUIEffect(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FolderBundle/Effects/{0}.prefab", assetName);
}

std::string GetUIModelShow(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FolderBundle/UIModelShow/{0}.prefab", assetName);
}

std::string GetUIItemPrefab(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FolderBundle/Prefab/{0}.prefab", assetName);
}

std::string GetFont(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FolderBundle/Font/{0}.prefab", assetName);
}

std::string GetImageSprite(std::string_view assetNameWithFolder) {
    return Format("Assets/Res/AssetBundle/FolderBundle/Sprite/{0}.png", assetNameWithFolder);
}

// Joins the two and leaves the rest to the other overload: "Icons" and "Coin" end in
// "Sprite/Icons/Coin.png".
std::string GetImageSprite(std::string_view folderName, std::string_view assetName) {
    return GetImageSprite(Format("{0}/{1}", folderName, assetName));
}

std::string GetHotfixDLL(std::string_view assetName) {
    return Format("Assets/Res/AssetBundle/FileBundle/HotfixDLL/{0}.bytes", assetName);
}

} // namespace sorrelwick::FrameworkConstant::AssetPath
