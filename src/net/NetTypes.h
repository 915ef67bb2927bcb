#pragma once

namespace sorrelwick {

/// Connects the game-server client to the rest of the game. Call it before the first use of `HTTPNetMgr`.
void RegisterNetTypes();

} // namespace sorrelwick
