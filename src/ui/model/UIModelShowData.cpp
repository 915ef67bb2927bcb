/*
 * Swaps the pooled model that a show's camera looks at. `ChangeModel` returns the old model to the
 * pool, then spawns the new one at once or after loading it.
 */
#include "ui/model/UIModelShowData.h"

#include "kernel/util/ExpandMethod.h"
#include "platform/mesh/MeshRenderer.h"
#include "platform/pool/PoolGroup.h"
#include "ui/model/UIModelShowTool.h"

namespace sorrelwick {

void UIModelShowData::ChangeModel(std::string_view modelName) {
    // Keeps the layer that the outgoing model is on now, so a change made from outside carries
    // over to the next model.
    if (model)
        m_layer = model->Layer();
    DespawnModel();
    m_modelName = modelName;
    if (UIModelShowTool::UIPoolGroup().HasPool(modelName))
        SpawnModel();
    else
        UIModelShowTool::LoadModel(modelName, {this, &UIModelShowData::SpawnModel});
}

void UIModelShowData::Dispose() {
    UIModelShowTool::DisposeModelShow(*this);
}

void UIModelShowData::SpawnModel() {
    // A load may end after a later change has filled the show.
    if (model || !root)
        return;
    // Uses the name asked for last, whichever load has just ended.
    model = UIModelShowTool::UIPoolGroup().Spawn(m_modelName, root.Get());
    if (!model)
        return;
    RectTransform& transform = model->Transform();
    // A pooled model may still carry its last user's placement; here `root` alone decides it.
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3::All(1));
    ExpandMethod::SetLayer(*model, m_layer);
    for (MeshRenderer* mesh : model->GetComponentsInChildren<MeshRenderer>())
        mesh->castsShadows = mesh->receivesShadows = false;
}

void UIModelShowData::DespawnModel() {
    // `model` is cleared before the despawn, so a second call does nothing.
    if (const Ref<SceneObject> shown = std::exchange(model, nullptr))
        UIModelShowTool::UIPoolGroup().Despawn(*shown);
}

} // namespace sorrelwick
