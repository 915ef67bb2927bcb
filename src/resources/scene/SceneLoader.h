#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/RunState.h"
#include "platform/loop/Routine.h"
#include "resources/bundles/AssetType.h"
#include "resources/scene/SceneOperation.h"

#include <optional>
#include <vector>

namespace sorrelwick {

/// Puts scenes into the scene graph and takes them out. A scene is a template: a single one replaces every
/// loaded scene and becomes the active one, an additive one joins them.
class SceneLoader final : public Trackable {
public:
    /// Reads the scene's file. Without one the scene is the built-in resource "Scenes/<name>.scene".
    using Source = Delegate<std::optional<AssetData>()>;

    static SceneLoader& Instance() { return RunState::Get<SceneLoader>(); }
    SceneLoader();

    /// Throws when the scene is missing or malformed.
    void Load(const std::string& name, LoadSceneMode mode, const Source& source = {});
    std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode, Source source = {});
    /// Unloads the scene in the next frame, if it is loaded.
    void UnloadAsync(std::string name);
    bool IsLoaded(std::string_view name) const;

private:
    Routine Loading(std::shared_ptr<SceneOperation> operation, std::string name, LoadSceneMode mode,
                    Source source);
    void Activate(const Template& scene, const std::string& name, LoadSceneMode mode);
    void Unload(const std::string& name);

    std::vector<std::string> m_loaded;
};

} // namespace sorrelwick
