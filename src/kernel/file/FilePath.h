#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

/// The app's folders. All but the first two are made when they are asked for, and all but
/// `PersistentDataPath4Res` end in "/".
class FilePath {
public:
    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();

    static std::string PersistentDataPath4Res() { return GetPersistentPath("Bundles"); }
    static std::string PersistentDownloadCachePath() { return GetPersistentPath("Download/"); }
    static std::string PersistentDataPath4Recorder() { return GetPersistentPath("Cache/"); }
    static std::string PersistentDataPath4Photo() { return GetPersistentPath("Photos/"); }
    static std::string PersistentDataPath4Log() { return GetPersistentPath("Log/"); }
    /// A folder that cannot be made is left for the first write into it to report.
    static std::string GetPersistentPath(std::string_view subFolder);

    /// The downloaded copy of a file when there is one, else the packaged one.
    static std::string GetResPathInPersistentOrStream(std::string_view relativePath);
    /// Cuts the path at its last "/", `floor` times.
    static std::string GetParentDir(std::string_view dir, int floor = 1);

    /// The full paths of the files, or the folders, of exactly that name anywhere below `dirName`.
    static std::vector<std::string> GetFileInFolder(const std::string& dirName, std::string_view fileName);
    static std::vector<std::string> GetFolderInFolder(const std::string& dirName,
                                                      std::string_view folderName);
};

} // namespace sorrelwick
