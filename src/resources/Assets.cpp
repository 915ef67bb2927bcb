/*
 * Forwards the calls for assets, bundles and scenes to `AssetLoader` and the listings to
 * `AssetCatalog`. A load hands out a counted reference, which goes back through `Release`, either
 * by an unload call or by the pointer that `Hold` makes.
 */
#include "resources/Assets.h"

#include "resources/bundles/AssetCatalog.h"
#include "resources/request/AssetLoader.h"
#include "resources/request/SceneAssetRequest.h"

namespace sorrelwick::bundles {

AssetSettings& Assets::Settings() {
    return RunState::Get<AssetSettings>();
}

AssetRequestPtr Assets::LoadAsset(std::string_view path, const AssetType& type) {
    return AssetLoader::Instance().LoadAsset(path, type, false);
}

AssetRequestPtr Assets::LoadAssetAsync(std::string_view path, const AssetType& type) {
    return AssetLoader::Instance().LoadAsset(path, type, true);
}

std::shared_ptr<const void> Assets::Hold(AssetRequestPtr request, std::shared_ptr<const void> asset) {
    // The deleter holds both request and asset, so neither goes while a copy is left, and
    // `Release` runs once, with the last copy.
    if (asset)
        return {asset.get(), [request, asset](const void*) { request->Release(); }};
    // No pointer will exist to release it later, so a load without an asset gives its reference
    // back at once.
    request->Release();
    return nullptr;
}

void Assets::RemoveUnusedAssets() {
    AssetLoader::Instance().RemoveUnusedAssets();
}

std::shared_ptr<SceneAssetAsyncRequest> Assets::LoadSceneAsync(std::string_view path, bool additive) {
    return AssetLoader::Instance().LoadSceneAsync(path, additive);
}

void Assets::UnloadScene(SceneAssetRequest& scene) {
    if (!scene.IsUnused())
        scene.Release();
}

std::shared_ptr<BundleRequest> Assets::LoadBundle(const std::string& name) {
    return AssetLoader::Instance().LoadBundle(name, false);
}

std::shared_ptr<BundleRequest> Assets::LoadBundleAsync(const std::string& name) {
    return AssetLoader::Instance().LoadBundle(name, true);
}

void Assets::UnloadBundle(BundleRequest& bundle) {
    // Unlike `UnloadScene` this has no guard, so call it once for each reference taken.
    bundle.Release();
}

std::vector<std::string> Assets::GetChildren(std::string_view bundle) {
    return AssetCatalog::Instance().GetChildren(bundle);
}

std::vector<std::string> Assets::GetAllAssetPaths() {
    return AssetCatalog::Instance().GetAllAssetPaths();
}

std::string Assets::DumpAssets() {
    return AssetLoader::Instance().Dump();
}

} // namespace sorrelwick::bundles
