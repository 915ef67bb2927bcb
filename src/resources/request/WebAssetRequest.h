#pragma once

#include "resources/download/WebRequest.h"
#include "resources/request/AssetRequest.h"

namespace sorrelwick::bundles {

/// An asset fetched from a web address. It always completes in a later frame.
class WebAssetRequest final : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float LoadingProgress() const override { return m_request->Progress(); }

    std::unique_ptr<WebRequest> m_request;
};

} // namespace sorrelwick::bundles
