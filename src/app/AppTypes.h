#pragma once

namespace sorrelwick {

/// Makes the start-up object, its windows and the core record known to the run.
void RegisterAppTypes();

} // namespace sorrelwick
