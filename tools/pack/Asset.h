#pragma once

#include "ContentError.h"

#include <vector>

namespace sorrelwick::pack {

/// A finished piece of content, on its way into the package.
struct Asset {
    /// Another asset that must exist.
    struct Reference {
        std::string path;
        Location where;
        /// Whether loading this asset has to open the other's bundle as well.
        bool isDependency = false;
    };

    /// The file it was made from.
    std::string source;
    std::string path;
    /// Empty for a loose file.
    std::string bundle;
    std::string bytes;
    /// Stored beside it as "<path>.meta", unless empty.
    std::string meta;
    /// Likewise as "<path>.half": a picture at half its size.
    std::string halfSize;
    std::vector<Reference> references;
};

} // namespace sorrelwick::pack
