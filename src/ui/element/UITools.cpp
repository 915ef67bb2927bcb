#include "ui/element/UITools.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/log/Log.h"
#include "platform/template/Template.h"
#include "resources/Assets.h"

namespace sorrelwick {

void UITools::CreateUiItem(const std::string& gameObjectName, SceneObject* parent) {
    const auto create = [gameObjectName, parent](AssetRequest& request) {
        const auto source = request.Asset<Template>();
        if (!source) {
            Log::Error("CreateItem error dont find :{0}", gameObjectName);
            return;
        }
        SceneObject& item = source->Instantiate(parent);
        item.SetName(gameObjectName);
        if (parent)
            item.Transform().SetLocalScale(Vector3::All(1));
    };
    const std::string path = FrameworkConstant::AssetPath::GetUIItemPrefab(gameObjectName);
    Assets::LoadAssetAsync<Template>(path)->completed += {parent, create};
}

} // namespace sorrelwick
