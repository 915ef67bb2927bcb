#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

class Image;

/// Fills the image beside it with a sprite of the folder "Temp", whenever it is enabled while that is empty.
///
/// Template key: `iconName`.
class ImageLoadComponent final : public Component {
public:
    /// Starts the load. Returns the image if an earlier load has filled it.
    Image* LoadImage();

    void Configure(const Properties& properties) override;

    std::string iconName;

private:
    void OnEnable() override;

    Ref<Image> m_loadImage;
};

} // namespace sorrelwick
