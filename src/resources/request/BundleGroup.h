#pragma once

#include "resources/request/BundleRequest.h"

namespace sorrelwick::bundles {

/// A bundle and those it depends on, held for the request of an asset or a scene.
class BundleGroup {
public:
    /// The part of such a request's progress that its bundles stand for.
    static constexpr float ShareOfProgress = 0.3f;

    void Load(const std::string& bundleName, bool async);
    void LoadImmediate();
    void Release();

    /// True when all are open, or when one has failed.
    bool IsDone() const;
    /// The error of the first that has failed.
    std::string Error() const;
    /// The mean over the bundles, scaled to their share.
    float Progress() const;

    /// Reads from the first bundle. Throws the error of any that has failed.
    std::optional<AssetData> Read(const std::string& path) const;

private:
    std::vector<std::shared_ptr<BundleRequest>> m_bundles;
};

} // namespace sorrelwick::bundles
