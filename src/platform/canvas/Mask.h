#pragma once

#include "platform/canvas/CanvasElement.h"

namespace sorrelwick {

/// Clips drawing and presses, on and below its object, to the object's rectangle. A canvas that overrides the
/// sorting escapes it.
class Mask final : public CanvasElement {
private:
    void Affect(CanvasState& state) const override;
};

} // namespace sorrelwick
