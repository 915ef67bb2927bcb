#pragma once

namespace sorrelwick {

/// Registers the analytics and review modules, and the windows and components of this folder. Call it once in
/// every run, before the app components are made.
void RegisterServicesTypes();

} // namespace sorrelwick
