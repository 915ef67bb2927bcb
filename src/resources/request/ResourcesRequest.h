#pragma once

#include "resources/request/AssetRequest.h"

namespace sorrelwick::bundles {

/// An asset of the built-in resources folder, at once.
class ResourcesRequest : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    void Load() override;
};

/// The same in a later frame. It cannot be hurried.
class ResourcesRequestAsync final : public ResourcesRequest {
public:
    using ResourcesRequest::ResourcesRequest;

    void Load() override;

private:
    void Advance() override;

    std::uint64_t m_startFrame = 0;
};

} // namespace sorrelwick::bundles
