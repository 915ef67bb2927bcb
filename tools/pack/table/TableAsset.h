#pragma once

#include "Manifest.h"

namespace sorrelwick::pack {

/// The one asset that holds every table, as `manifest.tables` describes it. The cipher's key texts come from
/// the settings.json of `content`.
Asset MakeTableAsset(const std::vector<SourceFile>& files, const Manifest& manifest,
                     const std::filesystem::path& content);

} // namespace sorrelwick::pack
