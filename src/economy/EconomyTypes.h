#pragma once

namespace sorrelwick {

/// Makes the cash windows and their lists known to the templates.
void RegisterEconomyTypes();

} // namespace sorrelwick
