#pragma once

#include "resources/bundles/AssetBundle.h"
#include "resources/download/WebRequest.h"
#include "resources/request/AssetRequest.h"

namespace sorrelwick::bundles {

/// A bundle opened from its file at once.
class BundleRequest : public AssetRequest {
public:
    BundleRequest(std::string name, std::string url)
        : AssetRequest(std::move(name), std::move(url), nullptr) {}

    /// Null unless the bundle is open.
    const AssetBundle* Bundle() const { return m_bundle.get(); }

    void Load() override;
    void Unload() override;

protected:
    /// Falls back on the shipped file when a downloaded one cannot be opened.
    std::unique_ptr<AssetBundle> OpenFile() const;
    void FinishOpening(std::unique_ptr<AssetBundle> bundle, std::string errorIfNone);

private:
    std::unique_ptr<AssetBundle> m_bundle;
};

/// A bundle opened from its file when its turn comes.
class BundleAsyncRequest final : public BundleRequest {
public:
    using BundleRequest::BundleRequest;

    void Load() override { BeginLoading(); }
    void LoadImmediate() override;

private:
    void Advance() override;
};

/// A bundle fetched into memory from a web address. It cannot be hurried.
class WebBundleRequest final : public BundleRequest {
public:
    using BundleRequest::BundleRequest;

    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float LoadingProgress() const override { return m_request->Progress(); }

    std::unique_ptr<WebRequest> m_request;
};

} // namespace sorrelwick::bundles
