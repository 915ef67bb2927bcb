#pragma once

#include "Cache.h"
#include "Manifest.h"
#include "platform/template/Theme.h"

namespace sorrelwick::pack {

/// Turns one source file into its asset. Safe to use from several threads.
class Converter {
public:
    Converter(const Manifest& manifest, const Theme& theme, Cache& cache)
        : m_manifest(manifest), m_theme(theme), m_cache(cache) {}

    Asset Convert(const SourceFile& source) const;

private:
    void ConvertPicture(const SourceFile& source, Asset& asset) const;
    void ConvertTemplate(const SourceFile& source, Asset& asset) const;

    const Manifest& m_manifest;
    const Theme& m_theme;
    Cache& m_cache;
};

} // namespace sorrelwick::pack
