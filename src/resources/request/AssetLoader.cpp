/*
 * Makes requests for assets, bundles and scenes and moves them through lists as they load, finish
 * and fall out of use. Assets and bundles are shared through maps, by resolved path and by variant
 * name, while each scene load gets a request of its own. Each load call retains its request for
 * the caller. `Update` then drives everything once a frame: finished requests are reported, unused
 * ones unloaded, and waiting bundles started.
 */
#include "resources/request/AssetLoader.h"

#include "kernel/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/storage/BuiltInResources.h"
#include "resources/Assets.h"
#include "resources/bundles/AssetCatalog.h"
#include "resources/download/Updater.h"
#include "resources/request/BundleAssetRequest.h"
#include "resources/request/ResourcesRequest.h"
#include "resources/request/SceneAssetRequest.h"
#include "resources/request/WebAssetRequest.h"

#include <fmt/core.h>

#include <algorithm>

namespace sorrelwick::bundles {
namespace {

// The bundle is tested first, so a path that belongs to one is loaded from it whatever the path
// looks like. A web address gives the same kind of request with or without `async`.
AssetRequestPtr MakeAssetRequest(const AssetCatalog::Location& at, const AssetType& type, bool async) {
    if (!at.bundle.empty())
        return async ? std::make_shared<BundleAssetAsyncRequest>(at.path, type, at.bundle)
                     : std::make_shared<BundleAssetRequest>(at.path, type, at.bundle);
    if (at.path.starts_with(BuiltInResources::PathPrefix))
        return async ? std::make_shared<ResourcesRequestAsync>(at.path, type)
                     : std::make_shared<ResourcesRequest>(at.path, type);
    if (WebRequest::IsAddress(at.path))
        return std::make_shared<WebAssetRequest>(at.path, type);
    return std::make_shared<AssetRequest>(at.path, type);
}

void AddOnce(std::vector<AssetRequestPtr>& requests, const AssetRequestPtr& request) {
    if (std::ranges::find(requests, request) == requests.end())
        requests.push_back(request);
}

/// Takes out the requests that a predicate holds for. The predicate may append to the list.
template <class Request, class Predicate>
std::vector<Request> Extract(std::vector<Request>& requests, Predicate predicate) {
    std::vector<Request> extracted;
    for (std::size_t index = 0; index < requests.size();) {
        // A copy, because the predicate may append and so move the list's storage.
        const Request request = requests[index];
        if (predicate(*request)) {
            extracted.push_back(request);
            // The next element slides into this index, so it is not advanced: taking b out of a,
            // b, c leaves c at index 1, to be tested next.
            requests.erase(requests.begin() + index);
        } else {
            ++index;
        }
    }
    return extracted;
}

// The callback runs before the request drops its asset.
void Unload(AssetRequest& request) {
    Guarded([&] { Assets::Settings().onAssetUnloaded(request.Url()); });
    request.Unload();
}

/// Tells of a request that is done, and says whether it succeeded. One that failed has nothing worth keeping,
/// so it lets go of its bundles whoever still holds it.
bool Conclude(AssetRequest& request) {
    if (request.Error().empty()) {
        Guarded([&] { Assets::Settings().onAssetLoaded(request.Url()); });
        return true;
    }
    Console::Error(fmt::format("加载失败：{}({})", request.Url(), request.Error()));
    // The caller may have released the request already, so the reference is given back only if one
    // is left.
    if (!request.IsUnused())
        request.Release();
    Unload(request);
    return false;
}

} // namespace

AssetLoader::AssetLoader() {
    Application::Current().On(Phase::Update) += {this, &AssetLoader::Update};
    // Low memory only marks a sweep as due; the next `Update` carries it out.
    Application::Current().lowMemory += {this, &AssetLoader::RemoveUnusedAssets};
}

// The first caller's type stays with a shared request: a later caller who asks for the same path
// as another type gets the same request, and its `Asset` answers null for that other type.
AssetRequestPtr AssetLoader::LoadAsset(std::string_view path, const AssetType& type, bool async) {
    const auto location = WebRequest::IsAddress(path) ? AssetCatalog::Location{std::string(path)}
                                                      : AssetCatalog::Instance().GetSearchPath(path);
    AssetRequestPtr& shared = m_assetRequests[location.path];
    const bool isNew = !shared;
    if (isNew)
        shared = MakeAssetRequest(location, type, async);

    // `Load` can run handlers that change the map, so from here on a copy of the pointer is used
    // instead of the reference into the map.
    const AssetRequestPtr request = shared;
    request->Retain();
    // A request that has already loaded goes back on the list too, so that a handler which this
    // caller adds to `completed` runs in the next update.
    AddOnce(m_loadingAssets, request);
    if (isNew)
        request->Load();
    else if (!async && !request->IsDone())
        request->LoadImmediate();
    return request;
}

std::shared_ptr<BundleRequest> AssetLoader::LoadBundle(const std::string& name, bool async) {
    if (name.empty()) {
        Log::Error("bundle == null");
        return nullptr;
    }

    const AssetCatalog& catalog = AssetCatalog::Instance();
    const std::string variant = catalog.RemapVariantName(name);
    BundlePtr& bundle = m_bundleRequests[variant];
    if (bundle) {
        // The bundle may still be waiting in the queue; `UpdateBundles` drops it from there once
        // it is done.
        if (!async)
            bundle->LoadImmediate();
    } else if (const std::string url = catalog.GetDataPath(variant, async) + variant;
               WebRequest::IsAddress(url)) {
        // A web bundle waits in the queue even when `async` is false.
        bundle = m_toloadBundles.emplace_back(std::make_shared<WebBundleRequest>(variant, url));
    } else if (async) {
        bundle = m_toloadBundles.emplace_back(std::make_shared<BundleAsyncRequest>(variant, url));
    } else {
        // Skips the queue and its limit, so more than `MAX_BUNDLES_PERFRAME` bundles can be
        // loading at once.
        bundle = m_loadingBundles.emplace_back(std::make_shared<BundleRequest>(variant, url));
        bundle->Load();
    }
    bundle->Retain();
    return bundle;
}

std::shared_ptr<SceneAssetAsyncRequest> AssetLoader::LoadSceneAsync(std::string_view path, bool additive) {
    const auto location = AssetCatalog::Instance().GetSearchPath(path);
    const auto scene = std::make_shared<SceneAssetAsyncRequest>(
        location.path, additive ? LoadSceneMode::Additive : LoadSceneMode::Single, location.bundle);
    scene->Load();
    scene->Retain();
    m_loadingScenes.push_back(scene);

    if (additive) {
        // An additive scene is tied to the scene that is running now; without one it stands alone.
        if (m_runningScene)
            m_runningScene->additives.push_back(scene);
    } else if (const ScenePtr previous = std::exchange(m_runningScene, scene)) {
        // The new scene has already taken the place of the old one in `m_runningScene` when the
        // old one is unloaded.
        Assets::UnloadScene(*previous);
    }
    return scene;
}

// Only the maps are changed. Assets in `m_loadedAssets` stay there, so a sweep still unloads them
// once they are unused, while the next load of the same path makes a new request.
void AssetLoader::Supersede(const std::string& bundle) {
    m_bundleRequests.erase(bundle);
    std::erase_if(m_assetRequests, [&](const auto& entry) {
        return AssetCatalog::Instance().GetSearchPath(entry.first).bundle == bundle;
    });
}

std::string AssetLoader::Dump() const {
    std::string dump;
    if (m_runningScene) {
        // The count covers all attached scenes, but the lines below it list only those still in
        // use.
        dump +=
            fmt::format("Scene:{}\nAdditive:{}\n", m_runningScene->Name(), m_runningScene->additives.size());
        for (const auto& additive : m_runningScene->additives)
            if (!additive->IsUnused())
                dump += fmt::format("\t{}\n", additive->Name());
    }
    const auto list = [&](std::string_view title, const auto& requests) {
        dump += fmt::format("{}:{}\n", title, requests.size());
        for (const auto& [key, request] : requests)
            dump += fmt::format("\t{}\n", key);
    };
    list("Asset", m_assetRequests);
    list("Bundle", m_bundleRequests);
    return dump;
}

// The order matters: assets that finish in this frame can be swept in the same frame, and bundles
// come last so that they see the references that the steps before them gave up.
void AssetLoader::Update() {
    if (Updater* updater = RunState::Find<Updater>())
        updater->UpdateDownloaders();
    UpdateAssets();
    // The exchange stands first so that the mark is cleared even when the setting asks for a sweep
    // in every frame.
    if (std::exchange(m_isSweepDue, false) || Assets::Settings().updateUnusedAssetsImmediate)
        SweepAssets();
    UpdateScenes();
    UpdateBundles();
}

void AssetLoader::UpdateAssets() {
    // A handler that loads its own path again leaves a new handler behind, which needs another update.
    const auto isServed = [](AssetRequest& request) {
        // `Update` runs the handlers, and one of them may add another to the same request. Such a
        // request stays on the list until `completed` is empty.
        return !request.Update() && request.completed.IsEmpty();
    };
    for (const AssetRequestPtr& request : Extract(m_loadingAssets, isServed)) {
        // A failed request leaves the map before `Conclude` runs its callbacks, so a new load of
        // the path starts afresh instead of sharing the failure.
        if (!request->Error().empty())
            Forget(request);
        // A request that was loaded before and asked for again may still be in the loaded list,
        // hence `AddOnce`.
        if (Conclude(*request))
            AddOnce(m_loadedAssets, request);
    }
}

void AssetLoader::SweepAssets() {
    const auto isUnused = [](AssetRequest& request) {
        request.UpdateRequires();
        // A request whose handlers have not run yet is kept, even if nobody holds a reference any
        // more.
        return request.IsUnused() && request.completed.IsEmpty();
    };
    for (const AssetRequestPtr& request : Extract(m_loadedAssets, isUnused)) {
        // Forgotten before the unload callback, so that a load made from there does not get the
        // request that is being unloaded.
        Forget(request);
        Unload(*request);
    }
}

void AssetLoader::UpdateScenes() {
    for (const ScenePtr& scene :
         Extract(m_loadingScenes, [](AssetRequest& scene) { return !scene.Update(); }))
        if (Conclude(*scene))
            m_sceneRequests.push_back(scene);

    for (const ScenePtr& scene :
         Extract(m_sceneRequests, [](AssetRequest& scene) { return scene.IsUnused(); })) {
        Unload(*scene);
        // The sweep of this frame is already over, so the assets that the scene leaves behind are
        // looked at in the next one.
        RemoveUnusedAssets();
    }
}

void AssetLoader::UpdateBundles() {
    // A bundle that was completed while it waited must not be started a second time.
    std::erase_if(m_toloadBundles, [](const BundlePtr& bundle) { return bundle->IsDone(); });
    // Starts bundles in the order they were asked for. With 7 loading and 5 waiting, 3 are started
    // and 2 wait for a later frame.
    while (!m_toloadBundles.empty() && m_loadingBundles.size() < MAX_BUNDLES_PERFRAME) {
        m_loadingBundles.emplace_back(m_toloadBundles.front())->Load();
        m_toloadBundles.erase(m_toloadBundles.begin());
    }
    Extract(m_loadingBundles, [](AssetRequest& bundle) { return !bundle.Update(); });

    std::erase_if(m_bundleRequests, [](const auto& entry) {
        BundleRequest& bundle = *entry.second;
        // A bundle that is still loading is kept even when unused, and is looked at again in later
        // frames.
        if (bundle.IsDone() && bundle.IsUnused())
            bundle.Unload();
        return bundle.State() == LoadState::Unload;
    });
}

// The entry is erased only if it is this very request: after `Supersede` a newer one may stand
// under the same path.
void AssetLoader::Forget(const AssetRequestPtr& request) {
    if (const auto found = m_assetRequests.find(request->Url());
        found != m_assetRequests.end() && found->second == request)
        m_assetRequests.erase(found);
}

} // namespace sorrelwick::bundles
