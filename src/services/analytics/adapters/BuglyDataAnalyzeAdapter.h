#pragma once

#include "services/analytics/IDataAnalyzeAdapter.h"

namespace sorrelwick {

/// Starts the crash reporter and names the user to it. It has no use for events.
class BuglyDataAnalyzeAdapter final : public IDataAnalyzeAdapter {
public:
    void Init() override;
    void Login() override;
};

} // namespace sorrelwick
