#include "ui/widgets/ImageLoadComponent.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/log/Log.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Image.h"
#include "resources/Assets.h"

namespace sorrelwick {

Image* ImageLoadComponent::LoadImage() {
    const Ref image = Object().GetComponent<Image>();
    if (!image) {
        Log::Error(" Dont have Image!!!");
        return m_loadImage.Get();
    }
    const auto show = [this, image](AssetRequest& request) {
        if (image)
            image->SetSprite(request.Asset<Sprite>());
        m_loadImage = image;
    };
    const std::string path = FrameworkConstant::AssetPath::GetImageSprite("Temp", iconName);
    Assets::LoadAssetAsync<Sprite>(path)->completed += {this, show};
    return m_loadImage.Get();
}

void ImageLoadComponent::Configure(const Properties& properties) {
    properties.Read("iconName", iconName);
}

void ImageLoadComponent::OnEnable() {
    if (!m_loadImage || !m_loadImage->GetSprite())
        LoadImage();
}

} // namespace sorrelwick
