#include "standins/device/NotificationStandin.h"

#include "kernel/json/NativeJson.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Settings.h"

namespace sorrelwick::standins {
namespace {

enum Status { Unknown, Scheduled, Delivered };

std::int64_t FireTimeOf(const NativeValue& notification) {
    return FromNative(notification)["fireTime"].AsInt<std::int64_t>();
}

} // namespace

NotificationStandin::NotificationStandin() : Standin("notifications") {
    Native::Register("device.Notifications")
        .Define("RegisterChannel", this,
                [this](const NativeValue& channel) { Record("RegisterChannel", {channel}); })
        .Define("Schedule", this,
                [this](const NativeValue& notification, const std::string& channel) {
                    Record("Schedule", {notification, channel});
                    const int id = Settings::GetInt(SettingKey("firstId"), 1) + m_scheduledCount++;
                    m_fireTimes[id] = FireTimeOf(notification);
                    return id;
                })
        .Define("Replace", this,
                [this](int id, const NativeValue& notification, const std::string& channel) {
                    Record("Replace", {id, notification, channel});
                    m_fireTimes[id] = FireTimeOf(notification);
                })
        .Define("Cancel", this,
                [this](int id) {
                    Record("Cancel", {id});
                    m_fireTimes.erase(id);
                })
        .Define("Status", this, [this](int id) { return StatusOf(id); });
}

int NotificationStandin::StatusOf(int id) const {
    const auto found = m_fireTimes.find(id);
    if (found == m_fireTimes.end())
        return Unknown;
    return found->second > RunState::Get<IClock>().LocalMilliseconds() ? Scheduled : Delivered;
}

} // namespace sorrelwick::standins
