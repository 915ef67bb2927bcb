#pragma once

#include "platform/mesh/RenderTexture.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

/// A model before a camera of its own. `UIModelShowTool` owns it; hold it by `Ref`.
class UIModelShowData final : public Trackable {
public:
    /// A model that is not pooled yet is loaded first; until then, and if that fails, the show is empty.
    void ChangeModel(std::string_view modelName);
    /// Ends the show, and this object with it.
    void Dispose();

    Ref<SceneObject> top;
    /// The parent of the model.
    Ref<SceneObject> root;
    Ref<SceneObject> model;
    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> renderTexture;

private:
    friend class UIModelShowTool;

    void SpawnModel();
    void DespawnModel();

    std::string m_modelName;
    int m_layer = 0;
};

} // namespace sorrelwick
