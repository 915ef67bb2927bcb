#pragma once

#include <map>
#include <string>

namespace sorrelwick::pack {

/// The bytes of files, by path.
using FileMap = std::map<std::string, std::string>;

/// A zip archive that depends on nothing but `entries`: not on the time, its zone or the user.
std::string MakeZip(const FileMap& entries);

} // namespace sorrelwick::pack
