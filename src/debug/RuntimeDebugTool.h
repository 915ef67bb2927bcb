#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

/// The debugger overlay with the game's own commands.
class RuntimeDebugTool final : public Component {
public:
    /// The first use brings up the overlay.
    static RuntimeDebugTool* Instance();
};

} // namespace sorrelwick
