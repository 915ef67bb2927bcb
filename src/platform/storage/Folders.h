#pragma once

#include <string>

namespace sorrelwick {

/// Where the game's files live. The paths are absolute and have no "/" at the end.
class Folders {
public:
    /// What was shipped with the game, read-only: `assets` beside the program.
    static std::string Packaged();
    /// The player's data: `$XDG_DATA_HOME/sorrelwick`. It may not exist yet.
    static std::string Writable();
    /// Where the game is installed: the folder that holds the packaged one.
    static std::string ApplicationData();
    /// For files that can be made again, such as unfinished downloads. It survives restarts, lies inside the
    /// writable folder so that a file can be renamed from one to the other, and is made on demand.
    static std::string TemporaryCache();

    /// Both hold for the rest of the run. Call them before anything has been read from the old place.
    static void SetPackaged(const std::string& path);
    static void SetWritable(const std::string& path);
};

} // namespace sorrelwick
