#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/render/Camera.h"

namespace sorrelwick {

enum class RenderMode {
    Overlay, ///< world units are screen pixels; drawn above every camera's canvas
    Camera,  ///< lies before an orthographic camera, which it sizes to one world unit for each canvas unit
};

/// Shows the graphics on and below its object. A root canvas covers the screen and drives its own transform;
/// a nested one only changes the drawing order, and then only if it overrides the sorting.
///
/// Graphics are drawn by render mode, sorting layer, sorting order and then hierarchy. Depth plays no part.
///
/// Template keys: `camera` (which selects the camera mode), `planeDistance`, `overrideSorting`, `order`,
/// `sortingLayer`.
class Canvas final : public CanvasElement {
public:
    static constexpr std::string_view DefaultLayer = "Default";
    /// Above the default layer.
    static constexpr std::string_view GuideLayer = "Guide";

    /// The root canvas that an object lies in, active or not; null when there is none.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }

    /// These three are the root's. Without a camera, the camera mode works like the overlay.
    RenderMode GetRenderMode() const { return Root().m_renderMode; }
    Camera* WorldCamera() const;
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;
    void SetRenderMode(RenderMode mode);
    void SetWorldCamera(Camera* camera);

    bool OverrideSorting() const { return m_overrideSorting; }
    int SortingOrder() const { return m_sortingOrder; }
    std::string_view SortingLayerName() const { return m_isInGuideLayer ? GuideLayer : DefaultLayer; }
    void SetOverrideSorting(bool isOverriding) { Change(m_overrideSorting, isOverriding); }
    void SetSortingOrder(int order) { Change(m_sortingOrder, order); }
    /// An unknown name means the default layer.
    void SetSortingLayerName(std::string_view name) { Change(m_isInGuideLayer, name == GuideLayer); }

    /// Makes a root canvas cover the screen now, as it does by itself in every frame.
    void FitToScreen();

    void Configure(const Properties& properties) override;

private:
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FitToScreen(); }
    void Affect(CanvasState& state) const override;
    const Canvas* AsCanvas() const override { return this; }
    const Canvas& Root() const { return *RootOf(Object()); }

    RenderMode m_renderMode = RenderMode::Overlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_isInGuideLayer = false;
};

} // namespace sorrelwick
