/*
 * Keeps a table of asset requests for each element, keyed by full name, and puts sprites on
 * images. A request stays in the table, failed or not, until the table is cleared, and the query
 * methods read that table alone. Sprite loads do not go through the table, so clearing it does not
 * touch them.
 */
#include "kernel/log/Log.h"
#include "platform/widgets/Image.h"
#include "resources/Assets.h"
#include "ui/element/UIBaseState.h"

namespace sorrelwick {

namespace {

/// A request that failed has given its reference back by itself.
void ReleaseIfLoaded(AssetRequest& request) {
    if (request.HasAsset())
        request.Release();
}

void ShowSprite(const std::vector<Ref<Image>>& images, const std::shared_ptr<const Sprite>& sprite) {
    for (const Ref<Image>& image : images)
        if (image)
            image->SetSprite(sprite);
}

} // namespace

// A finished request calls loadDone before this returns, while one still loading is shared and
// gains another callback. A failed request is finished too, so asking again reports false without
// a new load until ClearCachedAsset.
AssetRequestPtr UIBase::CacheOneAsset(const std::string& fullName, const AssetType& type,
                                      ActionOf<const std::string&, bool> loadDone) {
    AssetRequestPtr request = GetCachedAsset(fullName);
    if (request && request->IsDone()) {
        loadDone(fullName, request->HasAsset());
        return request;
    }
    if (!request)
        request = m_state->cachedAssets[fullName] = Assets::LoadAssetAsync(fullName, type);

    const auto report = [this, fullName, loadDone](AssetRequest& done) {
        // Comparing the request and not just the name also silences an old request whose name was
        // cleared and then loaded again under a new one.
        if (GetCachedAsset(fullName).get() != &done)
            return;
        if (!done.HasAsset())
            Log::Error("load done, async load fail");
        loadDone(fullName, done.HasAsset());
    };
    request->completed += {this, report};
    return request;
}

AssetRequestPtr UIBase::GetCachedAsset(std::string_view fullName) const {
    const auto found = m_state->cachedAssets.find(fullName);
    return found != m_state->cachedAssets.end() ? found->second : nullptr;
}

AssetCachedState UIBase::GetCachedAssetState(std::string_view fullName) const {
    const AssetRequestPtr request = GetCachedAsset(fullName);
    if (!request)
        return AssetCachedState::NotLoad;
    if (!request->IsDone())
        return AssetCachedState::Loading;
    return request->HasAsset() ? AssetCachedState::LoadSuccess : AssetCachedState::LoadFail;
}

void UIBase::ClearCachedAsset() {
    // The table is emptied first, so a load still running finds no entry in CacheOneAsset's
    // callback and loadDone is not called.
    for (const auto& [path, request] : std::exchange(m_state->cachedAssets, {})) {
        // An unfinished request has nothing to release yet, so that step waits for its completion.
        if (request->IsDone())
            ReleaseIfLoaded(*request);
        else
            request->completed += &ReleaseIfLoaded;
    }
}

void UIBase::SetImageSprite(std::vector<Ref<Image>> images, std::string_view assetFullPath) {
    // The images move into the callback because the load may end after this returns.
    Assets::LoadAssetAsync<Sprite>(assetFullPath)->completed +=
        [images = std::move(images)](AssetRequest& request) { ShowSprite(images, request.Asset<Sprite>()); };
}

void UIBase::SetImageSpriteSync(const std::vector<Ref<Image>>& images, std::string_view assetFullPath) {
    ShowSprite(images, Assets::LoadAsset<Sprite>(assetFullPath)->Asset<Sprite>());
}

} // namespace sorrelwick
