#pragma once

#include "services/analytics/IDataAnalyzeAdapter.h"

#include <memory>

namespace sorrelwick {

struct SDKConfigAdapter;

/// The adapter that a configuration record names. Null, with an error logged, when there is none.
std::unique_ptr<IDataAnalyzeAdapter> CreateAnalyzeAdapter(const SDKConfigAdapter& record);

} // namespace sorrelwick
