#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

class ProcedureLogin;

/// The choice between logging in by WeChat and by phone. Opened with the `ProcedureLogin` that waits for it,
/// which also closes it.
class GetMoneyLoginWindow final : public UIWindowBase {
public:
    void CloseSelfWinodw() { Close(); }
    /// While the procedure waits the key does nothing: play could never start without this window.
    bool OnEscapeActive() override;

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    void On_Btn_Phone_Clicked();
    void On_Btn_WX_Clicked();

    Ref<ProcedureLogin> m_procedure;
};

} // namespace sorrelwick
