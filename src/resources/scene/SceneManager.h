/*
 * Declares the framework module behind ISceneManager, with the state that its loads share.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "resources/request/SceneAssetRequest.h"
#include "resources/scene/ISceneManager.h"

#include <map>

namespace sorrelwick {

// Progress and activation refer to m_currentRequest or, when that is null, to m_buildInOperation.
// The map is independent of both, so a scene replaced as the current one can still be unloaded by
// name.
class SceneManager final : public SorrelWickFrameworkModule, public ISceneManager {
public:
    int Priority() const override { return 9; }

    float GetLoadingProgress() const override;
    std::shared_ptr<SceneOperation> GetCurrentAsyncOperation() const override;
    void StopAutoActiveScene() override { SetActivationAllowed(false); }
    void AllowSceneActivation() override { SetActivationAllowed(true); }
    void LoadScene(const std::string& sceneAssetName, LoadCallback loadCallback,
                   LoadSceneMode loadmode) override;
    void LoadBuildInScene(const std::string& sceneAssetName, LoadCallback loadCallback,
                          LoadSceneMode loadmode) override;
    void LoadBuildInSceneSync(const std::string& sceneAssetName, LoadSceneMode loadmode) override;
    void UnloadScene(const std::string& sceneAssetName) override;
    void UnloadBuildInScene(const std::string& sceneAssetName) override;

private:
    using Request = std::shared_ptr<bundles::SceneAssetAsyncRequest>;

    // The choice is not stored: without a current operation it is lost, and a later bundle scene
    // starts with activation allowed.
    void SetActivationAllowed(bool isAllowed);
    Routine ReportBuildInLoad(std::shared_ptr<SceneOperation> operation, std::string name,
                              LoadCallback callback);

    /// Set while the last load is of a bundle scene.
    Request m_currentRequest;
    // Kept after the load is done, so progress then stays at 1.
    std::shared_ptr<SceneOperation> m_buildInOperation;
    // Keyed by the asset name given to LoadScene; an entry blocks a second load of that name.
    std::map<std::string, Request> m_requestsByName;
};

} // namespace sorrelwick
