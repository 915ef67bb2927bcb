#pragma once

#include "resources/AssetSettings.h"
#include "resources/request/AssetRequest.h"

namespace sorrelwick {
enum class NetworkReachability;
struct HttpRequest;
} // namespace sorrelwick

namespace sorrelwick::bundles {

class BundleRequest;
class Downloader;
class SceneAssetAsyncRequest;
class SceneAssetRequest;
struct BundleRef;

enum class RuntimePlatform { OSX, Windows, IPhone, Android, Linux, WebGL, Other };

/// The one way to assets, bundles and scenes, and to the updates of them. Requests are shared by path and
/// counted; what nobody holds is unloaded by the next sweep.
///
///     image.SetSprite(Assets::Load<Sprite>(path));
///     Assets::LoadAssetAsync<Template>(path)->completed += {this, &Shop::OnLoaded};
class Assets {
public:
    /// Is given an empty text on success.
    using Completion = ActionOf<const std::string&>;

    static AssetSettings& Settings();
    /// Reads the packed versions and chooses the current ones. Until it completes, no path has a bundle.
    static void Initialize(Completion completed);

    /// The asset at once, or null. The pointer holds the reference, so there is nothing to release.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        const AssetRequestPtr request = LoadAsset<T>(path);
        return std::static_pointer_cast<const T>(Hold(request, request->Asset<T>()));
    }

    /// Each of these takes one reference. A load at once is done on return, unless it is of a web address or
    /// of a built-in resource that is already on its way.
    template <class T>
    static AssetRequestPtr LoadAsset(std::string_view path) {
        return LoadAsset(path, AssetType::Of<T>());
    }
    template <class T>
    static AssetRequestPtr LoadAssetAsync(std::string_view path) {
        return LoadAssetAsync(path, AssetType::Of<T>());
    }
    static AssetRequestPtr LoadAsset(std::string_view path, const AssetType& type);
    static AssetRequestPtr LoadAssetAsync(std::string_view path, const AssetType& type);
    static void UnloadAsset(AssetRequest& request) { request.Release(); }
    /// Asks for a sweep in the next update.
    static void RemoveUnusedAssets();

    /// A single scene stays referenced until the next one is loaded, and its additive scenes with it.
    static std::shared_ptr<SceneAssetAsyncRequest> LoadSceneAsync(std::string_view path,
                                                                  bool additive = false);
    /// Gives the scene's reference back, unless that has already happened.
    static void UnloadScene(SceneAssetRequest& scene);

    /// Null for an empty name.
    static std::shared_ptr<BundleRequest> LoadBundle(const std::string& name);
    static std::shared_ptr<BundleRequest> LoadBundleAsync(const std::string& name);
    static void UnloadBundle(BundleRequest& bundle);
    /// The names of the bundles that one depends on.
    static std::vector<std::string> GetChildren(std::string_view bundle);

    /// Sorted.
    static std::vector<std::string> GetAllAssetPaths();
    static std::string DumpAssets();

    /// Makes the update server's versions the current ones. On any error nothing changes.
    static void DownloadVersions(Completion completed);
    /// A queue, not yet started, of the new bundles of those patches; null when there are none.
    static std::shared_ptr<Downloader> DownloadAll(const std::vector<std::string>& patches);
    /// The same for all bundles.
    static std::shared_ptr<Downloader> DownloadAll();
    /// Whether a bundle has neither shipped nor been downloaded in that form.
    static bool IsNew(const BundleRef& bundle);
    static std::vector<BundleRef> GetNewFiles(std::string_view patch);
    /// Pause and resume every running queue.
    static void Pause();
    static void UnPause();
    static void OnReachablityChanged(NetworkReachability reachability);

    /// Null before `Initialize` has completed.
    static std::shared_ptr<const Versions> CurrentVersions();
    static std::shared_ptr<const Versions> BuildinVersions();
    /// An empty record when the file is missing or unreadable.
    static Versions LoadVersions(const std::string& filename, bool outside = false);
    /// Makes a record the current one, in which paths and bundles are looked up.
    static void ReloadVersions(std::shared_ptr<const Versions> versions);
    /// Whether a package of that version is newer than anything installed or downloaded before.
    static bool OverlayInstallation(std::string_view version);

    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
    static std::string GetLocalURL(std::string_view filename);
    static std::string GetDownloadURL(std::string_view filename);
    /// The downloaded file of that path if there is one, else the packaged one.
    static std::string GetAssetsPath(std::string_view path);
    /// A request, not yet sent, that replaces `filename` with what it fetches.
    static HttpRequest Download(std::string url, std::string filename);

private:
    /// A pointer to the asset whose last copy gives back one reference.
    static std::shared_ptr<const void> Hold(AssetRequestPtr request, std::shared_ptr<const void> asset);
};

} // namespace sorrelwick::bundles

namespace sorrelwick {
using bundles::Assets;
}
