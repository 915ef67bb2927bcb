/*
 * Shrinks the clip to its overlap with the upright screen rectangle around the mask, so a turned
 * mask clips by its bounds.
 */
#include "platform/canvas/Mask.h"

#include "platform/canvas/ScreenSpace.h"

namespace sorrelwick {

void Mask::Affect(CanvasState& state) const {
    state.clip = state.clip.Intersection(ScreenSpace(state.root).ToScreen(Transform()));
}

} // namespace sorrelwick
