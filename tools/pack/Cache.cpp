#include "Cache.h"

#include "Files.h"
#include "resources/bundles/Utility.h"

namespace sorrelwick::pack {

std::string Cache::GetOrRender(const SourceFile& source, Render render, const std::string& variant) {
    // RENDERER_HASH covers the code that renders, so that retuning an instrument makes every sound again.
    const std::filesystem::path entry =
        m_folder / bundles::Utility::GetMD5Hash(RENDERER_HASH + variant + source.text);
    if (std::filesystem::exists(entry))
        return ReadFile(entry);

    std::string bytes = render(source);
    const std::scoped_lock lock(m_mutex);
    WriteFile(entry, bytes);
    ++m_misses;
    return bytes;
}

} // namespace sorrelwick::pack
