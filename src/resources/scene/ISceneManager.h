#pragma once

#include "platform/core/Delegate.h"
#include "resources/scene/SceneOperation.h"

namespace sorrelwick {

/// Loads and unloads scenes, from bundles or from the built-in resources. Progress and activation are always
/// those of the load that was started last.
class ISceneManager {
public:
    /// Is given the scene's name, and whether it was loaded.
    using LoadCallback = ActionOf<const std::string&, bool>;

    virtual ~ISceneManager() = default;

    virtual float GetLoadingProgress() const = 0;
    /// Null while a scene's bundles are loading; the two calls below then do nothing.
    virtual std::shared_ptr<SceneOperation> GetCurrentAsyncOperation() const = 0;
    virtual void StopAutoActiveScene() = 0;
    virtual void AllowSceneActivation() = 0;

    /// Throws for an empty name, and for a scene that has been loaded and not unloaded.
    virtual void LoadScene(const std::string& sceneAssetName, LoadCallback loadCallback = {},
                           LoadSceneMode loadmode = LoadSceneMode::Single) = 0;
    /// The scene waits for `AllowSceneActivation`.
    virtual void LoadBuildInScene(const std::string& sceneAssetName, LoadCallback loadCallback = {},
                                  LoadSceneMode loadmode = LoadSceneMode::Single) = 0;
    virtual void LoadBuildInSceneSync(const std::string& sceneAssetName,
                                      LoadSceneMode loadmode = LoadSceneMode::Single) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName) = 0;
    virtual void UnloadBuildInScene(const std::string& sceneAssetName) = 0;
};

} // namespace sorrelwick
