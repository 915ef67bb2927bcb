/*
 * Loads scenes by two routes. Bundle scenes go through Assets and are kept by name until
 * UnloadScene; built-in ones go straight to SceneLoader and are not recorded by name. Progress and
 * activation look at m_currentRequest first, so a built-in load has to clear it.
 */
#include "resources/scene/SceneManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "resources/Assets.h"

namespace sorrelwick {
namespace {

void RequireName(const std::string& sceneAssetName) {
    if (sceneAssetName.empty())
        throw FrameworkException("Scene asset name is invalid.");
}

} // namespace

float SceneManager::GetLoadingProgress() const {
    if (m_currentRequest)
        return m_currentRequest->Progress();
    return m_buildInOperation ? m_buildInOperation->Progress() : 0;
}

std::shared_ptr<SceneOperation> SceneManager::GetCurrentAsyncOperation() const {
    // While the request has no operation yet, this is null rather than an older built-in
    // operation, which must not receive the new scene's activation.
    return m_currentRequest ? m_currentRequest->AsyncOperation() : m_buildInOperation;
}

void SceneManager::LoadScene(const std::string& sceneAssetName, LoadCallback loadCallback,
                             LoadSceneMode loadmode) {
    RequireName(sceneAssetName);
    // Checked before anything changes. An entry stays until UnloadScene, after a failed load as
    // well.
    if (m_requestsByName.contains(sceneAssetName))
        throw FrameworkException("Scene '{0}' is already loaded.", sceneAssetName);

    m_currentRequest = Assets::LoadSceneAsync(sceneAssetName, loadmode == LoadSceneMode::Additive);
    m_currentRequest->completed +=
        [=](AssetRequest& request) { loadCallback(sceneAssetName, request.Error().empty()); };
    m_requestsByName.emplace(sceneAssetName, m_currentRequest);
}

void SceneManager::LoadBuildInScene(const std::string& sceneAssetName, LoadCallback loadCallback,
                                    LoadSceneMode loadmode) {
    m_currentRequest.reset();
    m_buildInOperation = SceneLoader::Instance().LoadAsync(sceneAssetName, loadmode);
    // Must follow both lines above, or the flag would go to another operation. The loader waits at
    // least a frame before it looks at the flag.
    StopAutoActiveScene();
    Routines::Start(*this, ReportBuildInLoad(m_buildInOperation, sceneAssetName, std::move(loadCallback)));
}

void SceneManager::LoadBuildInSceneSync(const std::string& sceneAssetName, LoadSceneMode loadmode) {
    m_currentRequest.reset();
    // A failure ends in the log; the caller gets neither an exception nor a result.
    try {
        SceneLoader::Instance().Load(sceneAssetName, loadmode);
    } catch (const std::exception& failure) {
        Log::Error("SceneManager LoadBuildInSceneSysn Failed! SceneName:{0} {1}", sceneAssetName,
                   failure.what());
    }
}

void SceneManager::UnloadScene(const std::string& sceneAssetName) {
    RequireName(sceneAssetName);
    // Extracting the entry frees the name for a new load and keeps the request alive during the
    // call. An unknown name does nothing.
    if (const auto entry = m_requestsByName.extract(sceneAssetName))
        Assets::UnloadScene(*entry.mapped());
}

void SceneManager::UnloadBuildInScene(const std::string& sceneAssetName) {
    SceneLoader::Instance().UnloadAsync(sceneAssetName);
}

void SceneManager::SetActivationAllowed(bool isAllowed) {
    if (const auto operation = GetCurrentAsyncOperation())
        operation->allowSceneActivation = isAllowed;
}

Routine SceneManager::ReportBuildInLoad(std::shared_ptr<SceneOperation> operation, std::string name,
                                        LoadCallback callback) {
    // The routine has its own pointer, so a later load cannot swap the operation. A scene that is
    // held back delays the callback until it is let go.
    while (!operation->IsDone())
        co_await NextFrame();
    const bool isLoaded = operation->Error().empty();
    if (!isLoaded)
        Log::Error("SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0} {1}", name,
                   operation->Error());
    callback(name, isLoaded);
}

} // namespace sorrelwick
