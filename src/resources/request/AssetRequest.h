#pragma once

#include "platform/core/Signal.h"
#include "resources/bundles/AssetType.h"
#include "resources/request/Reference.h"

namespace sorrelwick::bundles {

enum class LoadState { Init, Loading, Loaded, Unload };

/// One load, shared by everyone who asks for the same path. This class itself serves a path that nothing
/// holds; those derived from it know bundles, built-in resources, web addresses and scenes.
///
/// A request that fails gives back one reference by itself, so its caller releases it only on success.
class AssetRequest : public Reference {
public:
    AssetRequest(std::string url, const AssetType& type) : AssetRequest(url, url, &type) {}

    /// Runs once, with the asset or the error in place, and is then empty. A handler added after a load that
    /// was done at once runs in the next update. It must not own the request.
    Signal<AssetRequest&> completed;

    /// Null until the load has succeeded, and when it was of another type. An asset outlives its request for
    /// as long as it is used.
    template <class T>
    std::shared_ptr<const T> Asset() const {
        return m_type && m_type->Is<T>() ? std::static_pointer_cast<const T>(m_asset) : nullptr;
    }
    bool HasAsset() const { return m_asset != nullptr; }
    /// The content of a `TextAsset` or a `BinaryAsset`; empty for anything else.
    std::string_view Text() const;
    std::string_view Bytes() const;

    /// The path or address that the load resolved to.
    const std::string& Url() const { return m_url; }
    /// Empty unless the load has failed.
    const std::string& Error() const { return m_error; }
    LoadState State() const { return m_state; }
    bool IsDone() const { return m_state == LoadState::Loaded || m_state == LoadState::Unload; }
    /// From 0 to 1.
    float Progress() const;
    /// For routines: `while (request->MoveNext()) co_await NextFrame();`
    bool MoveNext() const { return !IsDone(); }

    /// The asset manager drives a request through these four. `Update` says whether it wants another.
    virtual void Load();
    bool Update();
    virtual void LoadImmediate() {}
    virtual void Unload();

protected:
    AssetRequest(std::string name, std::string url, const AssetType* type);

    /// One frame's step of a request that is `Loading`.
    virtual void Advance() {}
    virtual float LoadingProgress() const { return 0; }

    void BeginLoading() { m_state = LoadState::Loading; }
    /// Makes the asset of what `read` gives. Returns the reason why there is none, or else an empty text.
    std::string Decode(const Delegate<std::optional<AssetData>()>& read);
    void Finish(std::string error = {});
    const AssetType& Type() const { return *m_type; }

private:
    void RunCompleted();

    std::string m_url;
    /// Null for bundles and scenes.
    const AssetType* m_type;
    std::shared_ptr<const void> m_asset;
    std::string m_error;
    LoadState m_state = LoadState::Init;
};

using AssetRequestPtr = std::shared_ptr<AssetRequest>;

} // namespace sorrelwick::bundles

namespace sorrelwick {
using bundles::AssetRequest;
using bundles::AssetRequestPtr;
} // namespace sorrelwick
