#include "resources/request/BundleAssetRequest.h"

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
    FinishWith([this] { return m_bundles.Read(Url()); });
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
    if (std::exchange(m_areBundlesDone, m_bundles.IsDone()))
        TakeAsset();
}

} // namespace sorrelwick::bundles
