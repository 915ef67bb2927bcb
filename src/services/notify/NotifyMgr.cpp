#include "services/notify/NotifyMgr.h"

#include "kernel/json/NativeJson.h"
#include "platform/loop/Clock.h"
#include "platform/native/Native.h"

namespace sorrelwick {
namespace {

constexpr std::string_view ChannelId = "sorrelwick";
constexpr int DefaultImportance = 3;

enum class NotificationStatus { Scheduled = 1, Delivered = 2 };

NativeHandle Service() {
    return Native::Class("device.Notifications");
}

NotificationStatus StatusOf(int notifyId) {
    return NotificationStatus{Service()->Call("Status", notifyId).As<int>()};
}

NativeValue Notification(std::string_view title, std::string_view content, int delaySeconds) {
    const std::int64_t fireTime =
        RunState::Get<IClock>().LocalMilliseconds() + std::int64_t{1000} * delaySeconds;
    return ToNativeJson(JsonValue::Object({{"title", title}, {"text", content}, {"fireTime", fireTime}}));
}

} // namespace

void NotifyMgr::InitMgr() {
    const JsonValue channel = JsonValue::Object({{"id", ChannelId},
                                                 {"name", "奖励通知"},
                                                 {"description", "Generic notifications"},
                                                 {"importance", DefaultImportance}});
    Service()->Call("RegisterChannel", ToNativeJson(channel));
}

int NotifyMgr::SendNotify(std::string_view title, std::string_view content, int delaySeconds) {
    return Service()->Call("Schedule", Notification(title, content, delaySeconds), ChannelId).As<int>();
}

void NotifyMgr::UpdateNotify(int notifyId, std::string_view title, std::string_view content,
                             int delaySeconds) {
    const NotificationStatus status = StatusOf(notifyId);
    if (status == NotificationStatus::Delivered)
        CancleNotify(notifyId);
    else if (status == NotificationStatus::Scheduled)
        Service()->Call("Replace", notifyId, Notification(title, content, delaySeconds), ChannelId);
}

void NotifyMgr::CancleNotify(int notifyId) {
    Service()->Call("Cancel", notifyId);
}

void NotifyMgr::OnApplicationPause(bool isPaused) {
    if (!isPaused && StatusOf(ReminderId) == NotificationStatus::Delivered)
        CancleNotify(ReminderId);
}

} // namespace sorrelwick
