#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sorrelwick::pack {

struct Folders {
    /// Holds pack.json and the files that it speaks of.
    std::filesystem::path content;
    std::filesystem::path output;
    /// Keeps finished pictures and sounds between runs. It may be deleted at any time.
    std::filesystem::path cache;
};

struct Report {
    /// How many pictures and sounds were not in the cache.
    int rendered = 0;
    /// The files of the output folder that are new or changed.
    std::vector<std::string> written;
};

/// Turns a content folder into the game's packaged folder (docs/content.md). A mistake in the content throws
/// an error that starts with its file and line, and leaves the output as it was.
Report Pack(const Folders& folders);

} // namespace sorrelwick::pack
