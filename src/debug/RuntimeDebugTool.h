#pragma once

namespace sorrelwick {

/// The debugger overlay with the game's own commands.
class RuntimeDebugTool {
public:
    /// The first use brings up the overlay.
    static RuntimeDebugTool* Instance();
};

} // namespace sorrelwick
