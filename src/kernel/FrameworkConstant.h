/*
 * Gathers the asset path builders, layer numbers and preference key that the rest of the program
 * shares, so that each is written down once.
 */
#pragma once

#include <string>
#include <string_view>

namespace sorrelwick::FrameworkConstant {

/// The full paths of assets, from their bare names.
namespace AssetPath {
std::string GetAssetBundleRoot(std::string_view assetName);
std::string GetUIFromResources(std::string_view assetName);
std::string GetUI(std::string_view assetName);
std::string GetUIEffect(std::string_view assetName);
std::string GetUIModelShow(std::string_view assetName);
std::string GetUIItemPrefab(std::string_view assetName);
std::string GetFont(std::string_view assetName);
// Expects the folder within the name, as in "Icons/Coin", and no extension, since ".png" is added.
std::string GetImageSprite(std::string_view assetNameWithFolder);
std::string GetImageSprite(std::string_view folderName, std::string_view assetName);
std::string GetHotfixDLL(std::string_view assetName);
} // namespace AssetPath

/// Render layers of scene objects.
namespace Layer {
// These are layer numbers, not bit masks: read as a mask, 5 would mean layers 0 and 2.
inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_TRANSPARENT_FX = 1;
inline constexpr int LAYER_IGNORE_RAYCAST = 2;
inline constexpr int LAYER_WATER = 4;
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_POST_PROCESSING = 8;
inline constexpr int LAYER_UI_HIDE = 9;
} // namespace Layer

namespace PrefsKey {
// A value stored under this text is found again only by the same text.
inline constexpr std::string_view LANGUAGE_SET = "sorrelwick_language_key";
}

} // namespace sorrelwick::FrameworkConstant
