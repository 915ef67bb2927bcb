#pragma once

#include "app/procedures/AppProcedure.h"

// The short procedures; the longer ones have files of their own.

namespace sorrelwick {

/// Sets up the pools and the window manager.
class ProcedureLaunch final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
};

/// Loads the records, and shows the logo until both the window and a timer say that it is enough.
class ProcedureSplash final : public AppProcedure {
    static constexpr float LogoShowTime = 0.2f;

    void OnEnter(ProcedureOwner&) override;
    void TryGotoNextProcedure();

    int m_noticesAwaited = 0;
};

/// Notes whether this is the installation's first run.
class ProcedureSplashPostProcess final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
};

/// Waits for the pre-load tables. The others arrive after it has been left.
class ProcedureLoadTableConfig final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
    void OnPreReadFinish();
    void OnDelayReadFinish();
};

/// The time of play, which belongs to `AppPlayMgr`, until someone fires `ShutDownAppEventArgs`.
class ProcedureAppPlayLaunch final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
    void OnLeave(ProcedureOwner&, bool isShutdown) override;
    void OnShutDownAppReceieved();
};

class ProcedureAppShutDown final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
};

/// Outside the chain: prepares for a change of scene, with a loading window if the machine's data
/// "IsNeedLoadingUI" asks for one.
class ProcedureChangeScene final : public AppProcedure {
public:
    /// The machine's data "NextSceneName", as it was on entry.
    const std::string& NextSceneName() const { return m_nextSceneName; }

private:
    void OnEnter(ProcedureOwner& owner) override;

    std::string m_nextSceneName;
};

} // namespace sorrelwick
