/*
 * Flattens the objects below each root canvas into one list of graphics in drawing order. Items
 * rebuilds it only when the scene's revision differs from the one listed: it fits each root,
 * collects depth first with the state copied from parent to child, and sorts.
 */
#include "platform/canvas/CanvasSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/display/Screen.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <tuple>

namespace sorrelwick {

void CanvasElement::MarkChanged() {
    SceneGraph::Current().MarkChanged();
}

const std::vector<CanvasItem>& CanvasSystem::Items() {
    const SceneGraph& scene = SceneGraph::Current();
    if (m_listedRevision == scene.Revision())
        return m_items;

    const CanvasState wholeScreen{.clip = Rect::FromCorners({}, Screen::Size())};
    m_items.clear();
    for (Canvas* canvas : m_canvases) {
        if (canvas->IsRoot()) {
            canvas->FitToScreen();
            Collect(canvas->Object(), wholeScreen);
        }
    }
    Sort();
    // Read after the fitting, which may itself have changed the scene; an earlier value would make
    // the new list look stale.
    m_listedRevision = scene.Revision();
    return m_items;
}

void CanvasSystem::FitToScreen() {
    for (Canvas* canvas : m_canvases)
        canvas->FitToScreen();
    SceneGraph::Current().MarkChanged();
}

void CanvasSystem::Collect(const SceneObject& object, CanvasState state) {
    if (!object.IsActiveSelf() || object.Layer() == SceneObject::HiddenLayer)
        return;

    // The canvas goes first, since it may lift the clip that a mask beside it then sets.
    m_elements.clear();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (element && element->IsEnabled())
            m_elements.insert(element->AsCanvas() ? m_elements.begin() : m_elements.end(), element);
        else if (element && element->AsCanvas())
            return;
    }
    // All elements act before a graphic is listed, so their order beside it does not matter.
    for (const CanvasElement* element : m_elements)
        element->Affect(state);
    for (CanvasElement* element : m_elements)
        if (Graphic* graphic = element->AsGraphic())
            m_items.push_back({graphic, state, m_items.size()});

    // `m_elements` is shared by the whole recursion and is overwritten from here on.
    for (const SceneObject* child : object.Children())
        Collect(*child, state);
}

void CanvasSystem::Sort() {
    const auto rank = [](const CanvasItem& item) {
        const Canvas& root = *item.state.root;
        const Camera* camera = root.m_renderMode == RenderMode::Camera ? root.m_camera.Get() : nullptr;
        // False sorts before true, so camera canvases lie behind overlays and the guide layer
        // above the default. The sequence breaks ties, which an unstable sort would otherwise
        // shuffle.
        return std::tuple(!camera, camera ? camera->depth : 0, item.state.sorter->m_isInGuideLayer,
                          item.state.sorter->m_sortingOrder, item.sequence);
    };
    if (!std::ranges::is_sorted(m_items, {}, rank))
        std::ranges::sort(m_items, {}, rank);
}

} // namespace sorrelwick
