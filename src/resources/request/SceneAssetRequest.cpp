/*
 * Loads a scene with its bundles and takes both down again. The plain request does everything in
 * Load; the async one moves from bundles to a scene operation, one step for each Advance. Both
 * give SceneLoader a Source, which reads from the bundles or, when empty, leaves the scene to the
 * built-in resources.
 */
#include "resources/request/SceneAssetRequest.h"

#include "kernel/file/PathHelper.h"
#include "resources/Assets.h"

#include <cmath>

namespace sorrelwick::bundles {

SceneAssetRequest::SceneAssetRequest(const std::string& path, LoadSceneMode mode, std::string bundleName)
    : AssetRequest(path, path, nullptr), m_assetBundleName(std::move(bundleName)),
      m_sceneName(PathHelper::FullAssetPath2Name(path)), m_mode(mode) {}

void SceneAssetRequest::Load() {
    std::string error;
    try {
        if (!m_assetBundleName.empty())
            m_bundles.Load(m_assetBundleName, false);
        // A failed bundle is noticed here: the source calls Read, which throws the bundle's error
        // into the catch below.
        SceneLoader::Instance().Load(m_sceneName, m_mode, Source());
    } catch (const std::exception& failure) {
        Console::WriteCurrentException();
        error = failure.what();
    }
    Finish(std::move(error));
}

void SceneAssetRequest::Unload() {
    m_bundles.Release();
    for (const auto& additive : std::exchange(additives, {}))
        Assets::UnloadScene(*additive);
    // A single scene stays until another replaces it. An additive one is taken out only if no
    // later single load has removed it already.
    if (m_mode == LoadSceneMode::Additive && Error().empty() && SceneLoader::Instance().IsLoaded(m_sceneName))
        SceneLoader::Instance().UnloadAsync(m_sceneName);
    AssetRequest::Unload();
}

SceneLoader::Source SceneAssetRequest::Source() {
    if (m_assetBundleName.empty())
        return {};
    return {this, [this] { return m_bundles.Read(Url()); }};
}

void SceneAssetAsyncRequest::Load() {
    if (m_assetBundleName.empty())
        StartOperation();
    else
        m_bundles.Load(m_assetBundleName, true);
    BeginLoading();
}

void SceneAssetAsyncRequest::Unload() {
    SceneAssetRequest::Unload();
    m_operation.reset();
}

void SceneAssetAsyncRequest::Advance() {
    // The bundles' error is checked before IsDone, which is true for a failed group as well.
    if (m_operation) {
        if (m_operation->IsDone())
            Finish(m_operation->Error());
    } else if (std::string error = m_bundles.Error(); !error.empty()) {
        Finish(std::move(error));
    } else if (m_bundles.IsDone()) {
        StartOperation();
    }
}

float SceneAssetAsyncRequest::LoadingProgress() const {
    // The bundles fill 0 to 0.3. The operation's own progress is 0 or 1, so the total rests at 0.3
    // until the scene is ready and then jumps to 1.
    return m_operation ? std::lerp(BundleGroup::ShareOfProgress, 1.f, m_operation->Progress())
                       : m_bundles.Progress();
}

void SceneAssetAsyncRequest::StartOperation() {
    m_operation = SceneLoader::Instance().LoadAsync(SceneName(), Mode(), Source());
}

} // namespace sorrelwick::bundles
