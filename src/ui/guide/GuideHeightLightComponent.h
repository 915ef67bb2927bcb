#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace sorrelwick {

/// Raises its object above the guide's mask, where it can be seen and pressed, with the first update after
/// it has become active.
class GuideHeightLightComponent final : public Component {
public:
    void SetHeightLight();
    /// Leaves the object as the first raise found it.
    void ClearGuide();

    /// Within the sorting layer "Guide".
    int order = 1;

private:
    struct GuideChangeData {
        bool isCreateCanvas = false;
        bool isCreateGraphic = false;
        std::string oldSortingLayerName;
        int oldSortingOrder = 0;
        bool oldOverrideSorting = false;
    };

    void OnEnable() override { m_runGuide = true; }
    void Update() override;

    std::optional<GuideChangeData> m_status;
    bool m_runGuide = false;
};

} // namespace sorrelwick
