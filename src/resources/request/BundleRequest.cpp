#include "resources/request/BundleRequest.h"

namespace sorrelwick::bundles {

void BundleRequest::Load() {
    FinishOpening(AssetBundle::LoadFromFile(Url()), Url() + " LoadFromFile failed.");
}

void BundleRequest::Unload() {
    m_bundle.reset();
    AssetRequest::Unload();
}

void BundleRequest::FinishOpening(std::unique_ptr<AssetBundle> bundle, std::string errorIfNone) {
    m_bundle = std::move(bundle);
    Finish(m_bundle ? "" : std::move(errorIfNone));
}

void BundleAsyncRequest::LoadImmediate() {
    if (IsDone())
        return;
    Advance();
    if (Bundle())
        Console::Warning("LoadImmediate:" + Name());
}

void BundleAsyncRequest::Advance() {
    FinishOpening(AssetBundle::LoadFromFile(Url()), "unable to load assetBundle:" + Url());
}

void WebBundleRequest::Load() {
    m_request = std::make_unique<WebRequest>(Url());
    BeginLoading();
}

void WebBundleRequest::Unload() {
    m_request.reset();
    BundleRequest::Unload();
}

void WebBundleRequest::Advance() {
    if (m_request->IsDone())
        FinishOpening(AssetBundle::LoadFromMemory(m_request->TakeBody()), "assetBundle = null");
}

} // namespace sorrelwick::bundles
