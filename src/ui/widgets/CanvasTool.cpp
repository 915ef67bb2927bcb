#include "ui/widgets/CanvasTool.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/log/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SpriteRenderer.h"
#include "resources/Assets.h"

namespace sorrelwick {

bool CanvasTool::IsHitUI() {
    return EventSystem::IsPointerOverUI();
}

void CanvasTool::SetImageSprite(Image* image, const std::string& name, bool isNativeSize) {
    if (name.empty())
        return Log::Error("set_icon Image name 不能为 null !");
    if (!image)
        return Log::Error("set_icon Image 不能为 null !");

    const auto show = [image, name, isNativeSize](AssetRequest& request) {
        const auto sprite = request.Asset<Sprite>();
        if (!sprite)
            return Log::Error("SetImageSprite 加载失败，查看资源是否存在，图片格式是否正确:{0}", name);
        image->SetOverrideSprite(sprite);
        image->SetSprite(sprite);
        if (isNativeSize)
            image->SetNativeSize();
    };
    const std::string path = FrameworkConstant::AssetPath::GetImageSprite("Temp", name);
    Assets::LoadAssetAsync<Sprite>(path)->completed += {image, show};
}

void CanvasTool::SetSpriteRender(SceneObject& object, const std::string& name) {
    auto* renderer = &object.RequireComponent<SpriteRenderer>();
    const auto show = [renderer, name](AssetRequest& request) {
        const auto texture = request.Asset<Texture>();
        if (!texture)
            Log::Error("加载图片失败：{0}", name);
        renderer->SetSprite(Sprite::Create(std::const_pointer_cast<Texture>(texture)));
    };
    const std::string path =
        FrameworkConstant::AssetPath::GetAssetBundleRoot("FolderBundle/Prefab/" + name + ".png");
    Assets::LoadAssetAsync<Texture>(path)->completed += {renderer, show};
}

} // namespace sorrelwick
