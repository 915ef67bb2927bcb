#include "ui/guide/GuideHeightLightComponent.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

void GuideHeightLightComponent::SetHeightLight() {
    const bool lacksCanvas = !Object().GetComponent<Canvas>();
    const bool lacksRaycaster = !Object().GetComponent<GraphicRaycaster>();
    auto& canvas = Object().GetOrAddComponent<Canvas>();
    Object().GetOrAddComponent<GraphicRaycaster>();
    if (!m_status)
        m_status = {lacksCanvas, lacksRaycaster, std::string(canvas.SortingLayerName()),
                    canvas.SortingOrder(), canvas.OverrideSorting()};
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    canvas.SetSortingLayerName(Canvas::GuideLayer);
}

void GuideHeightLightComponent::ClearGuide() {
    m_runGuide = false;
    const auto status = std::exchange(m_status, std::nullopt);
    if (!status)
        return;
    // These go at once: the next step may raise the same object within this frame.
    if (auto* raycaster = Object().GetComponent<GraphicRaycaster>(); raycaster && status->isCreateGraphic)
        raycaster->DestroyImmediate();
    auto* canvas = Object().GetComponent<Canvas>();
    if (canvas && status->isCreateCanvas) {
        canvas->DestroyImmediate();
    } else if (canvas) {
        canvas->SetOverrideSorting(status->oldOverrideSorting);
        canvas->SetSortingOrder(status->oldSortingOrder);
        canvas->SetSortingLayerName(status->oldSortingLayerName);
    }
}

void GuideHeightLightComponent::Update() {
    if (std::exchange(m_runGuide, false))
        SetHeightLight();
}

} // namespace sorrelwick
