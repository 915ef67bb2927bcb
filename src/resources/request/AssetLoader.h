#pragma once

#include "platform/core/RunState.h"
#include "resources/request/AssetRequest.h"

#include <map>

namespace sorrelwick::bundles {

class BundleRequest;
class SceneAssetAsyncRequest;

/// The requests behind `Assets`: makes them, shares them, drives them every frame and unloads them.
class AssetLoader final : public Trackable {
public:
    static constexpr std::size_t MAX_BUNDLES_PERFRAME = 10;

    static AssetLoader& Instance() { return RunState::Get<AssetLoader>(); }
    AssetLoader();

    AssetRequestPtr LoadAsset(std::string_view path, const AssetType& type, bool async);
    std::shared_ptr<BundleRequest> LoadBundle(const std::string& name, bool async);
    std::shared_ptr<SceneAssetAsyncRequest> LoadSceneAsync(std::string_view path, bool additive);
    void RemoveUnusedAssets() { m_isSweepDue = true; }
    /// For a bundle whose file has been replaced: what was loaded from the old one stays with its holders,
    /// but is shared no more.
    void Supersede(const std::string& bundle);
    std::string Dump() const;

private:
    using BundlePtr = std::shared_ptr<BundleRequest>;
    using ScenePtr = std::shared_ptr<SceneAssetAsyncRequest>;

    void Update();
    void UpdateAssets();
    void SweepAssets();
    void UpdateScenes();
    void UpdateBundles();
    void Forget(const AssetRequestPtr& request);

    std::map<std::string, AssetRequestPtr> m_assetRequests;
    std::vector<AssetRequestPtr> m_loadingAssets;
    std::vector<AssetRequestPtr> m_loadedAssets;
    bool m_isSweepDue = false;

    std::vector<ScenePtr> m_loadingScenes;
    std::vector<ScenePtr> m_sceneRequests;
    ScenePtr m_runningScene;

    std::map<std::string, BundlePtr> m_bundleRequests;
    std::vector<BundlePtr> m_toloadBundles;
    std::vector<BundlePtr> m_loadingBundles;
};

} // namespace sorrelwick::bundles
