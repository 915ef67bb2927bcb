#pragma once

namespace sorrelwick {

/// Asks the application to save and quit.
struct ShutDownAppEventArgs {};

/// The remote switch of that name has arrived, and is in `NetData`.
struct IsOpenFullModuleEventArgs {};
struct IsOpenPromotionAppsWindowEventArgs {};

} // namespace sorrelwick
