/*
 * Takes an asset out of its bundle, at once or over frames; both ways end in TakeAsset, after the
 * bundles were asked to load.
 */
#include "resources/request/BundleAssetRequest.h"

#include "resources/bundles/AssetCatalog.h"

namespace sorrelwick::bundles {

void BundleAssetRequest::Load() {
    m_bundles.Load(m_assetBundleName, false);
    TakeAsset();
}

void BundleAssetRequest::Unload() {
    m_bundles.Release();
    AssetRequest::Unload();
}

void BundleAssetRequest::TakeAsset() {
    // An empty string means success. If the shipped asset fails too, Finish still gets this first
    // error.
    const std::string error = Decode([this] { return m_bundles.Read(Url()); });
    const auto readShipped = [this] { return AssetCatalog::Instance().ReadSuperseded(Url()); };
    if (!error.empty() && Decode(readShipped).empty())
        Console::Error(Url() + " is unusable (" + error + "); the shipped one takes its place.");
    Finish(HasAsset() ? "" : error);
}

void BundleAssetAsyncRequest::Load() {
    m_bundles.Load(m_assetBundleName, true);
    BeginLoading();
}

void BundleAssetAsyncRequest::LoadImmediate() {
    m_bundles.LoadImmediate();
    TakeAsset();
}

void BundleAssetAsyncRequest::Advance() {
    // std::exchange returns what the previous call found: if call 5 is the first to see the
    // bundles done, call 6 takes the asset.
    if (std::exchange(m_areBundlesDone, m_bundles.IsDone()))
        TakeAsset();
}

} // namespace sorrelwick::bundles
