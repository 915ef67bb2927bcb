#pragma once

#include "app/procedures/AppProcedure.h"

namespace sorrelwick {

/// Starts the remote configuration, does the day's bookkeeping and starts the minute clock, which runs on
/// after the procedure has been left, for as long as its machine exists.
class ProcedureAppPlayPreProcess final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;

    void CheckPlayTimePerMinute();
    void UploadActiveMinute();
    void CheckMidNightPass();

    bool m_hasTouchDown = false;
    bool m_isMidnightPass = false;
};

} // namespace sorrelwick
