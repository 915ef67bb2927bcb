/*
 * Carries a request from its start to its result and on to its release. `Load` or `Advance` ends
 * in `Finish`, which records the outcome and runs the handlers; `Update` runs those that were
 * added later. `Unload` drops the asset but still counts as done, so code that waits for the
 * request does not wait on.
 */
#include "resources/request/AssetRequest.h"

#include "platform/storage/Files.h"
#include "resources/Assets.h"

namespace sorrelwick::bundles {

AssetRequest::AssetRequest(std::string name, std::string url, const AssetType* type)
    : Reference(std::move(name)), m_url(std::move(url)), m_type(type) {}

// The view points into the asset, so it is good only while the request or someone else holds that
// asset.
std::string_view AssetRequest::Text() const {
    const auto asset = Asset<TextAsset>();
    return asset ? asset->text : std::string_view();
}

std::string_view AssetRequest::Bytes() const {
    const auto asset = Asset<BinaryAsset>();
    return asset ? asset->bytes : std::string_view();
}

float AssetRequest::Progress() const {
    if (IsDone())
        return 1;
    return m_state == LoadState::Init ? 0 : LoadingProgress();
}

void AssetRequest::Load() {
    const AssetSettings& settings = Assets::Settings();
    if (settings.development && Files::Exists(m_url))
        Guarded([&] { m_asset = settings.assetLoader(m_url, Type()); });
    // The same error covers a missing file, a loader that gives nothing and a run without the
    // `development` setting.
    Finish(m_asset ? "" : "error! file not exist:" + m_url);
}

bool AssetRequest::Update() {
    if (IsDone())
        RunCompleted();
    else if (m_state == LoadState::Loading)
        Advance();
    // Read after `Advance`, so a request that finishes in this step already answers false.
    return !IsDone();
}

void AssetRequest::Unload() {
    m_state = LoadState::Unload;
    m_asset.reset();
}

void AssetRequest::Finish(std::string error) {
    // The error and the state are set before the handlers run, since those read them.
    m_error = std::move(error);
    m_state = LoadState::Loaded;
    RunCompleted();
}

// Needs a type, so it is not for bundles and scenes. If `read` gives nothing, the asset stays null
// and the last line reports it.
std::string AssetRequest::Decode(const Delegate<std::optional<AssetData>()>& read) {
    try {
        if (auto data = read())
            m_asset = m_type->decode(std::move(*data));
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return m_asset ? "" : "asset == null";
}

void AssetRequest::RunCompleted() {
    // The signal is emptied before it is raised, so no handler runs twice, and one added by a
    // handler waits for the next update.
    std::exchange(completed, {}).RaiseGuarded(*this);
}

} // namespace sorrelwick::bundles
