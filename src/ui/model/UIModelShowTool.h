#pragma once

#include "platform/core/Delegate.h"
#include "ui/model/UIModelShowData.h"

namespace sorrelwick {

class PoolGroup;

struct ModelShowOptions {
    std::string layerName = "UI";
    bool orthographic = true;
    /// Also serves as the field of view. Without it they are 0.72 and 60.
    std::optional<float> orthographicSize;
    Color backgroundColor = Color::Clear();
    /// Of the model, as the camera sees it.
    Vector3 localPosition{0, 0, 10};
    Vector3 eulerAngles{0, 180, 0};
    Vector3 localScale = Vector3::All(1);
    /// Width, height and depth bits.
    Vector3 texSize{512, 512, 100};
    float nearClippingPlane = 0.2f;
    float farClippingPlane = 20;
};

/// Films pooled models for raw images to show. The shows stand far from the scene, one above the other, so
/// that no camera sees another's model.
class UIModelShowTool {
public:
    static constexpr Vector3 StartPosition{5000, 5000, 5000};
    static constexpr Vector3 ShowSpace{0, 20, 0};

    /// Null, and logged, when the pool has no such model.
    static UIModelShowData* CreateModelData(std::string_view modelName, const ModelShowOptions& options = {});
    /// The texture lives on for as long as something shows it.
    static void DisposeModelShow(UIModelShowData& show);
    static void ResetModelShowPosition();

    /// A plain show that is not stacked with the others and is never disposed. Returns its model.
    static SceneObject* Create(std::string_view modelName, std::shared_ptr<RenderTexture>& texture);

    /// Lets drags over the UI object turn the model, in place of whatever its event trigger did.
    static void AddDrag(SceneObject& uiObject, SceneObject& model);

    /// Loads a model into the pool. `onPooled` does not run when that fails.
    static void LoadModel(std::string_view modelName, Action onPooled = {});
    static PoolGroup& UIPoolGroup();

private:
    static std::unique_ptr<UIModelShowData> Build(std::string name, std::string_view modelName,
                                                  const ModelShowOptions& options);
};

} // namespace sorrelwick
