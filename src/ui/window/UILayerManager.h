#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/window/UITypes.h"

#include <array>

namespace sorrelwick {

class Camera;
class Canvas;

/// A camera with the canvas that it shows. Template keys: `key`, `root`, `camera`, `canvas`, and `layers`,
/// the parents of the windows in the order of `UIType`.
struct UICameraData {
    std::string key;
    Ref<SceneObject> root;
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    std::array<Ref<SceneObject>, UITypeCount> layerParents;

    void Configure(const Properties& properties);
};

/// Places windows under their layer of their camera. Template key: `cameras`.
class UILayerManager final : public Component {
public:
    /// An empty key means the first entry. Throws when there is no such entry.
    const UICameraData& GetUICameraDataByKey(std::string_view key) const;
    /// Puts the window in front of the others of its layer. Without a key, its own camera is meant.
    void SetLayer(UIWindowBase& ui, std::optional<std::string_view> cameraKey = {}) const;

    void Configure(const Properties& properties) override;

    std::vector<UICameraData> uiCameraList;

private:
    void Awake() override;
};

} // namespace sorrelwick
