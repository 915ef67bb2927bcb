#pragma once

#include "kernel/fsm/IProcedureManager.h"

#include <utility>

namespace sorrelwick {

/// Base of the steps from launch to shut-down, which follow each other in this order:
///
///     Launch, Splash, SplashPostProcess, CheckVersion, HotFix, LoadTableConfig, AppPlayPreProcess,
///     AppPlayLaunch, AppShutDown
class AppProcedure : public ProcedureBase {
protected:
    /// Moves on at the machine's next update, so it is safe in `OnEnter` and in any callback.
    template <std::derived_from<AppProcedure> Next>
    void GoTo() {
        m_next = &typeid(Next);
    }

private:
    void OnUpdate(ProcedureOwner& owner, float, float) final {
        if (m_next)
            ChangeState(owner, *std::exchange(m_next, nullptr));
    }

    const std::type_info* m_next = nullptr;
};

} // namespace sorrelwick
