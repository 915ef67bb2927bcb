/*
 * Opens a bundle from a file at once, from a file in a later step, or from a download; each way
 * ends in FinishOpening, which keeps the bundle or reports an error.
 */
#include "resources/request/BundleRequest.h"

#include "resources/Assets.h"

namespace sorrelwick::bundles {

void BundleRequest::Load() {
    FinishOpening(OpenFile(), Url() + " LoadFromFile failed.");
}

void BundleRequest::Unload() {
    m_bundle.reset();
    AssetRequest::Unload();
}

std::unique_ptr<AssetBundle> BundleRequest::OpenFile() const {
    auto bundle = AssetBundle::LoadFromFile(Url());
    // The shipped path is tried only if it differs from the one that has just failed, so the same
    // file is not opened twice.
    if (const std::string shipped = Assets::Settings().basePath + Name(); !bundle && Url() != shipped) {
        bundle = AssetBundle::LoadFromFile(shipped);
        if (bundle)
            Console::Error(Url() + " is not a bundle; the shipped one takes its place.");
    }
    return bundle;
}

void BundleRequest::FinishOpening(std::unique_ptr<AssetBundle> bundle, std::string errorIfNone) {
    m_bundle = std::move(bundle);
    Finish(m_bundle ? "" : std::move(errorIfNone));
}

void BundleAsyncRequest::LoadImmediate() {
    // A finished request is left alone. Otherwise Advance opens the file within this call, and the
    // warning appears only if that worked.
    if (IsDone())
        return;
    Advance();
    if (Bundle())
        Console::Warning("LoadImmediate:" + Name());
}

void BundleAsyncRequest::Advance() {
    FinishOpening(OpenFile(), "unable to load assetBundle:" + Url());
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
