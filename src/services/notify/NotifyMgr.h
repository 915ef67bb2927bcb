#pragma once

#include "kernel/singleton/MonoSingleton.h"

namespace sorrelwick {

struct NotifyRequestDoneEventArgs {};

/// The game's local notifications, which have a channel of their own.
class NotifyMgr final : public TMonoSingleton<NotifyMgr> {
public:
    /// The reminder to come back and play. Once delivered, it is cleared when the game resumes.
    static constexpr int ReminderId = 131433445;

    /// Registers the channel, as the first use does.
    void InitMgr();

    /// Returns the id that the system gave it.
    int SendNotify(std::string_view title, std::string_view content, int delaySeconds);
    /// Replaces a scheduled notification and clears a delivered one. It never makes a new one.
    void UpdateNotify(int notifyId, std::string_view title, std::string_view content, int delaySeconds);
    void CancleNotify(int notifyId);

private:
    void OnSingletonInit() override { InitMgr(); }
    void OnApplicationPause(bool isPaused) override;
};

} // namespace sorrelwick
