/*
 * Loads a bundle with its children and answers for them as one, with a joint state, error and
 * progress, until Release lets go of them.
 */
#include "resources/request/BundleGroup.h"

#include "resources/Assets.h"

#include <algorithm>
#include <stdexcept>

namespace sorrelwick::bundles {

void BundleGroup::Load(const std::string& bundleName, bool async) {
    const auto load = async ? &Assets::LoadBundleAsync : &Assets::LoadBundle;
    // The named bundle must come first, because Read takes its data from the front of the list.
    m_bundles.push_back(load(bundleName));
    for (const std::string& child : Assets::GetChildren(bundleName))
        m_bundles.push_back(load(child));
}

void BundleGroup::LoadImmediate() {
    for (const auto& bundle : m_bundles)
        bundle->LoadImmediate();
}

void BundleGroup::Release() {
    // The list is emptied before the first release, so a second call finds nothing to release.
    for (const auto& bundle : std::exchange(m_bundles, {}))
        bundle->Release();
}

bool BundleGroup::IsDone() const {
    return !Error().empty() || std::ranges::all_of(m_bundles, &BundleRequest::IsDone);
}

std::string BundleGroup::Error() const {
    for (const auto& bundle : m_bundles)
        if (!bundle->Error().empty())
            return bundle->Error();
    return {};
}

float BundleGroup::Progress() const {
    float sum = 0;
    for (const auto& bundle : m_bundles)
        sum += bundle->Progress();
    // Two bundles at 1 and 0.5 have a mean of 0.75 and give 0.225. An empty group counts as
    // complete and gives 0.3.
    return ShareOfProgress * (m_bundles.empty() ? 1 : sum / static_cast<float>(m_bundles.size()));
}

std::optional<AssetData> BundleGroup::Read(const std::string& path) const {
    if (const std::string error = Error(); !error.empty())
        throw std::runtime_error(error);
    // The group must have been loaded and not released, as front() needs an element. A bundle that
    // is not open yet yields no data.
    const AssetBundle* bundle = m_bundles.front()->Bundle();
    return bundle ? bundle->Read(path) : std::nullopt;
}

} // namespace sorrelwick::bundles
