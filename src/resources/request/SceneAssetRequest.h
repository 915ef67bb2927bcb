#pragma once

#include "resources/request/BundleGroup.h"
#include "resources/scene/SceneLoader.h"

namespace sorrelwick::bundles {

/// A scene loaded at once, after its bundles. Without a bundle it is a built-in scene.
class SceneAssetRequest : public AssetRequest, public Trackable {
public:
    SceneAssetRequest(const std::string& path, LoadSceneMode mode, std::string bundleName = {});

    /// The additive scenes that were loaded under this one, and go with it.
    std::vector<std::shared_ptr<SceneAssetRequest>> additives;

    /// The file name of the path, without its extension.
    const std::string& SceneName() const { return m_sceneName; }
    LoadSceneMode Mode() const { return m_mode; }

    void Load() override;
    void Unload() override;

protected:
    SceneLoader::Source Source();

    std::string m_assetBundleName;
    BundleGroup m_bundles;

private:
    std::string m_sceneName;
    LoadSceneMode m_mode;
};

/// A scene loaded over frames.
class SceneAssetAsyncRequest final : public SceneAssetRequest {
public:
    using SceneAssetRequest::SceneAssetRequest;

    /// Null while the bundles are loading.
    const std::shared_ptr<SceneOperation>& AsyncOperation() const { return m_operation; }

    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float LoadingProgress() const override;
    void StartOperation();

    std::shared_ptr<SceneOperation> m_operation;
};

} // namespace sorrelwick::bundles
