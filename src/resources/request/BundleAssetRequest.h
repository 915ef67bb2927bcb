#pragma once

#include "resources/request/BundleGroup.h"

namespace sorrelwick::bundles {

/// An asset taken from its bundle at once. When an update has spoilt it, the shipped one takes its place.
class BundleAssetRequest : public AssetRequest {
public:
    BundleAssetRequest(std::string url, const AssetType& type, std::string bundleName)
        : AssetRequest(std::move(url), type), m_assetBundleName(std::move(bundleName)) {}

    void Load() override;
    void Unload() override;

protected:
    void TakeAsset();

    std::string m_assetBundleName;
    BundleGroup m_bundles;
};

/// An asset taken from its bundle a frame after that and the bundles it depends on are open.
class BundleAssetAsyncRequest final : public BundleAssetRequest {
public:
    using BundleAssetRequest::BundleAssetRequest;

    void Load() override;
    void LoadImmediate() override;

private:
    void Advance() override;
    float LoadingProgress() const override { return m_bundles.Progress(); }

    bool m_areBundlesDone = false;
};

} // namespace sorrelwick::bundles
