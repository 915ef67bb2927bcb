/*
 * Decides which versions record is current. `Initialize` completes the settings and then fetches
 * the packed file, or in development mode asks `versionsLoader`; `DownloadVersions` fetches the
 * server's. Both fetches go through `FetchVersions`, which hands the bytes to an adopting function
 * and turns a `std::runtime_error` from it into the completion's text. The saved download and the
 * version preference belong together: at the next start the download counts only if its version
 * equals the preference.
 */
#include "platform/http/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PlayerPreferences.h"
#include "resources/Assets.h"
#include "resources/bundles/AssetCatalog.h"
#include "resources/bundles/VersionNumber.h"
#include "resources/download/Updater.h"
#include "resources/request/AssetLoader.h"

#include <fmt/core.h>

#include <algorithm>

namespace sorrelwick::bundles {
namespace {

constexpr RuntimePlatform ThisPlatform = RuntimePlatform::Linux;
constexpr std::string_view LocalProtocol = "file:///";
/// The preference that holds the version that was last installed or downloaded.
constexpr std::string_view VersionKey = "version";

std::string BuildinVersionsPath() {
    return Assets::Settings().updatePath + "buildInVersions.bundle";
}

std::string DownloadedVersionsPath() {
    return fmt::format("{}/{}", Folders::TemporaryCache(), Versions::FileName);
}

void FillInDefaults(AssetSettings& settings) {
    if (settings.basePath.empty())
        settings.basePath = Folders::Packaged() + "/Bundles/";
    if (settings.updatePath.empty())
        settings.updatePath = Folders::Writable() + "/Bundles/";
    if (settings.platform.empty())
        settings.platform = Assets::GetPlatformForAssetBundles(ThisPlatform);
}

void StoreVersion(const Versions& versions) {
    PlayerPreferences::SetString(VersionKey, versions.ver);
    PlayerPreferences::Save();
}

/// The game can be played without these writes, so a full or read-only disk is only reported.
void TryToWrite(const Action& write) {
    // Only a `FileError` stops here, and it ends the whole of `write` at the step that failed;
    // anything else reaches the caller.
    try {
        write();
    } catch (const FileError& failure) {
        Console::Error(failure.what());
    }
}

// The version is stored last: if a removal throws, the old number stays, the package still counts
// as newer, and the next start tries again.
void DropDownloadsOlderThan(const Versions& packed) {
    for (const BundleRef& bundle : packed.GetFilesInBuild())
        Files::Remove(Assets::Settings().updatePath + bundle.name);
    Files::Remove(DownloadedVersionsPath());
    StoreVersion(packed);
}

/// After a new installation the packed bundles are the newest; otherwise those of the last download are.
void AdoptPackedVersions(std::string_view bytes) {
    // Parsing comes first, so bytes that make it throw change neither the files nor the catalogue.
    const auto packed = std::make_shared<const Versions>(Versions::Parse(bytes));
    TryToWrite([&] { Files::WriteAtomically(BuildinVersionsPath(), bytes); });

    auto current = packed;
    // With 1.2 stored, a packed 1.3 wins, the old downloads go and 1.3 is stored. With 1.5 stored,
    // the same package gives way to a saved download that has bundles and is marked 1.5; otherwise
    // the packed record stays current.
    if (Assets::OverlayInstallation(packed->ver)) {
        TryToWrite([&] { DropDownloadsOlderThan(*packed); });
    } else if (Versions downloaded = Assets::LoadVersions(DownloadedVersionsPath(), true);
               !downloaded.bundles.empty() && downloaded.ver == PlayerPreferences::GetString(VersionKey)) {
        current = std::make_shared<const Versions>(std::move(downloaded));
    }
    AssetCatalog::Instance().buildinVersions = packed;
    Assets::ReloadVersions(current);
}

/// The file is kept only once it is known to be sound, so that a bad one cannot replace a good one.
void AdoptDownloadedVersions(std::string_view bytes) {
    const auto versions = std::make_shared<const Versions>(Versions::Parse(bytes, true));
    TryToWrite([&] { Files::WriteAtomically(DownloadedVersionsPath(), bytes); });
    Assets::ReloadVersions(versions);
    // Must be the version of the file saved above, or the next start will ignore that file.
    StoreVersion(*versions);
    Assets::RemoveUnusedAssets();
}

/// Fetches a versions file, lets `adopt` have the reply, and completes with the error of either step.
void FetchVersions(HttpRequest request, ActionOf<std::string_view> adopt, Assets::Completion completed) {
    Http::Send(std::move(request), [adopt, completed](const HttpResponse& response) {
        std::string error = response.error;
        try {
            if (error.empty())
                adopt(response.body);
        } catch (const std::runtime_error& failure) {
            error = fmt::format("{}: {}", Versions::FileName, failure.what());
            Console::Error(error);
        }
        // Outside the `try`, so that an exception from the caller's completion is not mistaken for
        // a bad versions file and does not bring a second call.
        completed(error);
    });
}

} // namespace

void Assets::Initialize(Completion completed) {
    AssetLoader::Instance();
    Updater::Instance();
    AssetSettings& settings = Settings();
    // Has to come before the folder and the URL below, which are built from these settings.
    FillInDefaults(settings);
    Files::TryCreateFolder(settings.updatePath);

    if (!settings.development) {
        FetchVersions({.url = GetLocalURL(Versions::FileName), .allowLocalFile = true}, &AdoptPackedVersions,
                      std::move(completed));
    } else if (auto versions = settings.versionsLoader()) {
        // This mode sets neither the packed record nor the version preference, and its completion
        // runs before `Initialize` returns.
        ReloadVersions(std::move(versions));
        completed({});
    } else {
        completed("Development mode needs a versionsLoader.");
    }
}

void Assets::DownloadVersions(Completion completed) {
    FetchVersions({.url = GetDownloadURL(Versions::FileName)}, &AdoptDownloadedVersions,
                  std::move(completed));
}

std::shared_ptr<const Versions> Assets::CurrentVersions() {
    return AssetCatalog::Instance().CurrentVersions();
}

std::shared_ptr<const Versions> Assets::BuildinVersions() {
    return AssetCatalog::Instance().buildinVersions;
}

Versions Assets::LoadVersions(const std::string& filename, bool outside) {
    try {
        if (const auto bytes = Files::ReadIfExists(filename))
            return Versions::Parse(*bytes, outside);
    } catch (const std::runtime_error& failure) {
        Console::Error(fmt::format("{}: {}", filename, failure.what()));
    }
    return {};
}

void Assets::ReloadVersions(std::shared_ptr<const Versions> versions) {
    AssetCatalog::Instance().SetCurrentVersions(std::move(versions));
}

bool Assets::OverlayInstallation(std::string_view version) {
    const auto stored = VersionNumber::Parse(PlayerPreferences::GetString(VersionKey));
    // A first run has nothing stored and counts as a new installation. An equal version does not,
    // so restarting the same package keeps its downloads.
    return !stored || VersionNumber::Parse(version) > stored;
}

std::string Assets::GetPlatformForAssetBundles(RuntimePlatform platform) {
    // Indexed by the enumerator's value, so the order must follow `RuntimePlatform`: `IPhone` is 2
    // and gives "iOS". A new enumerator needs its entry here, or the index runs past the end.
    constexpr std::array Folders{"OSX", "Windows", "iOS", "Android", "Linux", "WebGL", ""};
    return Folders[static_cast<std::size_t>(platform)];
}

std::string Assets::GetLocalURL(std::string_view filename) {
    return fmt::format("{}{}{}", LocalProtocol, Settings().basePath, filename);
}

std::string Assets::GetDownloadURL(std::string_view filename) {
    // Only the platform gets its slash here; `downloadURL` must bring its own.
    return fmt::format("{}{}/{}", Settings().downloadURL, Settings().platform, filename);
}

std::string Assets::GetAssetsPath(std::string_view path) {
    std::string result = fmt::format("{}/Bundles/{}", Folders::Writable(), path);
    // The packaged path is returned untested, so a result does not prove that the file exists.
    if (!Files::Exists(result))
        result = fmt::format("{}/{}", Folders::ApplicationData(), path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

HttpRequest Assets::Download(std::string url, std::string filename) {
    return {.url = std::move(url), .allowLocalFile = true, .saveTo = std::move(filename)};
}

} // namespace sorrelwick::bundles
