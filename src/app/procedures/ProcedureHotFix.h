#pragma once

#include "app/procedures/AppProcedure.h"
#include "platform/loop/Routine.h"

namespace sorrelwick {

class StartUpWindow;

/// Starts loading the main scene, and goes on without waiting for it. In the script hot-fix mode that is left
/// to the hot-fix layer. A load that fails leaves the player only the way out.
class ProcedureHotFix final : public AppProcedure {
public:
    /// Both reach whichever start-up window is open.
    void OnProgress(float value);
    void OnMessage(std::string_view text);

private:
    void OnEnter(ProcedureOwner&) override;
    Routine EnterMainScene();

    Ref<StartUpWindow> m_window;
};

} // namespace sorrelwick
