#pragma once

namespace sorrelwick {

/// Makes this layer's components known to templates. `UIManager::Init` calls it.
void RegisterUIComponents();

} // namespace sorrelwick
