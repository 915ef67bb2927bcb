/*
 * Finds which bundles of the current versions still have to be fetched, and queues them. Both
 * forms of `DownloadAll` filter through `IsNew`, and `Enqueue` builds a queue that the caller must
 * start. For chosen patches the finished queue stores the version under each patch's name, which
 * lets later calls skip them. Without a current record the lookups throw.
 */
#include "platform/http/Reachability.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPreferences.h"
#include "resources/Assets.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/Versions.h"
#include "resources/download/Updater.h"
#include "resources/request/AssetLoader.h"

#include <algorithm>

namespace sorrelwick::bundles {
namespace {

std::shared_ptr<Downloader> Enqueue(const std::vector<BundleRef>& bundles) {
    if (bundles.empty())
        return nullptr;
    const auto queue = Updater::Instance().AddDownloader();
    for (const BundleRef& bundle : bundles)
        queue->AddDownload(Assets::GetDownloadURL(bundle.name), Assets::Settings().updatePath + bundle.name,
                           bundle.crc, bundle.len);
    // The list is captured by copy, because the queue finishes after this call has returned.
    queue->onFinished += [bundles] {
        for (const BundleRef& bundle : bundles)
            AssetLoader::Instance().Supersede(bundle.name);
    };
    return queue;
}

std::shared_ptr<const Versions> RequireVersions() {
    if (auto versions = Assets::CurrentVersions())
        return versions;
    throw std::logic_error("Assets::Initialize has not completed.");
}

std::vector<BundleRef> OnlyNew(std::vector<BundleRef> bundles) {
    std::erase_if(bundles, [](const BundleRef& bundle) { return !Assets::IsNew(bundle); });
    return bundles;
}

} // namespace

std::shared_ptr<Downloader> Assets::DownloadAll(const std::vector<std::string>& patches) {
    if (Settings().updateAll)
        return DownloadAll();

    // Copied now, as another record may be current by the time the queue finishes.
    const std::string version = RequireVersions()->ver;
    std::vector<BundleRef> bundles;
    for (const std::string& patch : patches) {
        // Done for this version already: with "1.4" stored and "1.4" current the patch is skipped,
        // while a current "1.5" has it looked through again.
        if (PlayerPreferences::GetString(patch) == version)
            continue;
        // Patches may share bundles; each name is queued once.
        for (const BundleRef& bundle : GetNewFiles(patch))
            if (std::ranges::count(bundles, bundle.name, &BundleRef::name) == 0)
                bundles.push_back(bundle);
    }

    const auto queue = Enqueue(bundles);
    // Without a queue nothing is stored, so patches that had no new bundles are looked through
    // again next time.
    if (queue)
        queue->onFinished += [patches, version] {
            for (const std::string& patch : patches)
                PlayerPreferences::SetString(patch, version);
            PlayerPreferences::Save();
        };
    return queue;
}

std::shared_ptr<Downloader> Assets::DownloadAll() {
    return Enqueue(OnlyNew(RequireVersions()->bundles));
}

bool Assets::IsNew(const BundleRef& bundle) {
    if (const auto shipped = BuildinVersions(); shipped && shipped->Contains(bundle))
        return false;
    // The path is also the preference key under which the hash is looked up, so the file's own
    // bytes are not read here. A missing file makes the bundle new, whatever the preference says.
    const std::string path = Settings().updatePath + bundle.name;
    return !Files::Exists(path) || !Utility::VerifyCrc32Hash(PlayerPreferences::GetString(path), bundle.crc);
}

std::vector<BundleRef> Assets::GetNewFiles(std::string_view patch) {
    return OnlyNew(RequireVersions()->GetFiles(patch));
}

void Assets::Pause() {
    std::ranges::for_each(Updater::Instance().Downloaders(), &Downloader::Pause);
}

void Assets::UnPause() {
    std::ranges::for_each(Updater::Instance().Downloaders(), &Downloader::UnPause);
}

void Assets::OnReachablityChanged(NetworkReachability reachability) {
    // Also between two networks, so that the transfers start again on the new one.
    Pause();
    if (reachability != NetworkReachability::NotReachable)
        UnPause();
}

} // namespace sorrelwick::bundles
