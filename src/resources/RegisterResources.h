#pragma once

namespace sorrelwick {

/// Makes this layer known to the run: its modules, the tables' categories, its components, and the bundles as
/// the source of templates' sprites. Call it before asking for any of them.
void RegisterResources();

} // namespace sorrelwick
