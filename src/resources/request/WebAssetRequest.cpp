/*
 * Downloads an asset and decodes the body once the download is done.
 */
#include "resources/request/WebAssetRequest.h"

namespace sorrelwick::bundles {

void WebAssetRequest::Load() {
    m_request = std::make_unique<WebRequest>(Url());
    BeginLoading();
}

void WebAssetRequest::Unload() {
    m_request.reset();
    AssetRequest::Unload();
}

void WebAssetRequest::Advance() {
    if (!m_request->IsDone())
        return;
    // A failed download passes on its own error and is not decoded.
    if (m_request->Error().empty())
        Finish(Decode([this] { return AssetData{Url(), m_request->TakeBody()}; }));
    else
        Finish(m_request->Error());
}

} // namespace sorrelwick::bundles
