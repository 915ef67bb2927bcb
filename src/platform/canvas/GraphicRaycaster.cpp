/*
 * Finds the graphics under a screen point by testing the items that the current CanvasSystem
 * lists. Both queries share IsHit, which leaves the walk up the object tree for filters until
 * last. Later items count as lying on top, so Raycast searches from the end and stops at its first
 * hit, while RaycastAll tests the whole list.
 */
#include "platform/canvas/GraphicRaycaster.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace sorrelwick {
namespace {

/// Asks the filters from the graphic's object up to the canvas that sorts it.
bool PassesFilters(const CanvasItem& item, Vector2 screenPoint) {
    // The parent is where the walk ends, so filters on the sorting canvas's own object are still
    // asked. For a canvas without a parent this is null, and the walk ends after the root.
    const SceneObject* beyond = item.state.sorter->Object().Parent();
    for (const SceneObject* object = &item.graphic->Object(); object != beyond; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            if (filter && component->IsEnabled() && !filter->IsRaycastLocationValid(screenPoint))
                return false;
        }
    }
    return true;
}

bool IsHit(const CanvasItem& item, Vector2 screenPoint) {
    const RectTransform& transform = item.graphic->Transform();
    if (!item.graphic->IsRaycastTarget() || !item.state.blocksRaycasts ||
        !item.state.clip.Contains(screenPoint) ||
        !transform.LocalRect().Contains(ScreenSpace(item.state.root).ToLocal(transform, screenPoint)))
        return false;
    // The nearest canvas decides, and a disabled raycaster counts as none.
    const auto* raycaster = item.state.nearest->Object().GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->IsEnabled() && PassesFilters(item, screenPoint);
}

} // namespace

SceneObject* GraphicRaycaster::Raycast(Vector2 screenPoint) {
    const auto& items = CanvasSystem::Current().Items();
    const auto hit = std::find_if(items.rbegin(), items.rend(),
                                  [&](const CanvasItem& item) { return IsHit(item, screenPoint); });
    return hit == items.rend() ? nullptr : &hit->graphic->Object();
}

std::vector<SceneObject*> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<SceneObject*> hits;
    // Inserting at the front turns the order round: hits on A and then C come out as C, A.
    for (const CanvasItem& item : CanvasSystem::Current().Items())
        if (IsHit(item, screenPoint))
            hits.insert(hits.begin(), &item.graphic->Object());
    return hits;
}

} // namespace sorrelwick
