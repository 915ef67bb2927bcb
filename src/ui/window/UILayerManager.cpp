#include "ui/window/UILayerManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "platform/canvas/Canvas.h"
#include "platform/template/Properties.h"
#include "ui/window/UIWindowBase.h"

#include <algorithm>

namespace sorrelwick {

void UICameraData::Configure(const Properties& properties) {
    properties.Read("key", key);
    properties.Read("root", root);
    properties.Read("camera", camera);
    properties.Read("canvas", canvas);
    auto layers = properties.Get<std::vector<Ref<SceneObject>>>("layers");
    layers.resize(layerParents.size());
    std::ranges::copy(layers, layerParents.begin());
}

void UILayerManager::Configure(const Properties& properties) {
    properties.Read("cameras", uiCameraList);
}

void UILayerManager::Awake() {
    constexpr std::string_view LayerNames[] = {"GameUI", "Fixed", "Normal", "Topbar", "popUp"};
    for (std::size_t index = 0; index < uiCameraList.size(); ++index) {
        const UICameraData& entry = uiCameraList[index];
        if (!entry.root)
            Log::Error("UILayerManager :Root is null!  key : {0} index : {1}", entry.key, index);
        if (!entry.camera)
            Log::Error("UILayerManager :Camera is null!  key : {0} index : {1}", entry.key, index);
        for (std::size_t layer = 0; layer < UITypeCount; ++layer)
            if (!entry.layerParents[layer])
                Log::Error("UILayerManager :{0}LayerParent is null! key : {1} index : {2}", LayerNames[layer],
                           entry.key, index);
    }
}

const UICameraData& UILayerManager::GetUICameraDataByKey(std::string_view key) const {
    if (key.empty() && uiCameraList.empty())
        throw FrameworkException("UICameraList is null ! ");
    const auto found =
        key.empty() ? uiCameraList.begin() : std::ranges::find(uiCameraList, key, &UICameraData::key);
    if (found == uiCameraList.end())
        throw FrameworkException("Dont Find UILayerData by {0}", key);
    return *found;
}

void UILayerManager::SetLayer(UIWindowBase& ui, std::optional<std::string_view> cameraKey) const {
    const UICameraData& entry = GetUICameraDataByKey(cameraKey.value_or(ui.CameraKey()));
    SceneObject& parent = *entry.layerParents[static_cast<std::size_t>(ui.Layer())];
    if (ui.Object().Parent() != &parent)
        ui.Object().SetParent(&parent, Keep::WorldPose);

    RectTransform& transform = ui.Transform();
    transform.SetLocalScale(Vector3::All(1));
    if (ui.Layer() == UIType::GameUI) {
        transform.SetSizeDelta({});
        transform.SetLocalPosition(Vector3::From(transform.LocalPosition().XY()));
    } else {
        transform.Stretch();
        transform.SetAnchoredPosition3D({0, 0, ui.PosZ()});
        ui.Object().SetAsLastSibling();
    }
}

} // namespace sorrelwick
