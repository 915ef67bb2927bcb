#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

/// The ripple under a finger: each time it is shown, its object grows and fades. It needs a canvas group.
class TapEffect final : public Component {
private:
    void OnEnable() override { StartRoutine(Ripple()); }
    Routine Ripple();
};

} // namespace sorrelwick
