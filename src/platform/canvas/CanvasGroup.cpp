/*
 * Folds a group's fading and raycast setting into the state handed down, and looks up the parents
 * for one that forbids interaction.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/template/Properties.h"

namespace sorrelwick {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->m_isInteractable)
        return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Configure(const Properties& properties) {
    SetAlpha(properties.Get("alpha", m_alpha));
    properties.Read("blocksRaycasts", m_blocksRaycasts);
    properties.Read("interactable", m_isInteractable);
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25. Raycasts need every group's consent.
    state.alpha *= m_alpha;
    state.blocksRaycasts &= m_blocksRaycasts;
}

} // namespace sorrelwick
