#pragma once

#include "Manifest.h"

namespace sorrelwick::pack {

struct PackagedFile {
    std::string path;
    std::string bytes;
};

/// The files of the packaged folder. The versions file is the last, so that written in this order it never
/// describes a bundle that is not there yet.
using Package = std::vector<PackagedFile>;

/// Throws a ContentError when two assets share a path, or one refers to an asset that does not exist.
Package MakePackage(const std::vector<Asset>& assets, const Manifest& manifest);

} // namespace sorrelwick::pack
