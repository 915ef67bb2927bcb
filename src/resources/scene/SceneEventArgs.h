/*
 * Plain records about loading and unloading scenes, each with the scene's name and a value of any
 * type.
 */
#pragma once

#include <any>
#include <string>

namespace sorrelwick {

struct LoadSceneSuccessEventArgs {
    std::string sceneAssetName;
    float duration = 0;
    // Empty unless set; std::any_cast must name the exact type that was stored.
    std::any userData;
};

struct LoadSceneFailureEventArgs {
    std::string sceneAssetName;
    std::string errorMessage;
    std::any userData;
};

struct LoadSceneUpdateEventArgs {
    std::string sceneAssetName;
    float progress = 0;
    std::any userData;
};

struct LoadSceneDependencyAssetEventArgs {
    std::string sceneAssetName;
    std::string dependencyAssetName;
    int loadedCount = 0;
    int totalCount = 0;
    std::any userData;
};

struct UnloadSceneSuccessEventArgs {
    std::string sceneAssetName;
    std::any userData;
};

// Unlike a failed load, a failed unload has no message to carry.
struct UnloadSceneFailureEventArgs {
    std::string sceneAssetName;
    std::any userData;
};

} // namespace sorrelwick
