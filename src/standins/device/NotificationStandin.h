#pragma once

#include "standins/base/Standin.h"

namespace sorrelwick::standins {

/// Keeps the notifications of this run, and shows none: one counts as delivered once its time has come.
///
/// Settings: "firstId", the id that the first one is given.
class NotificationStandin final : public Standin {
public:
    NotificationStandin();

private:
    int StatusOf(int id) const;

    /// On the local clock, by id.
    std::map<int, std::int64_t> m_fireTimes;
    int m_scheduledCount = 0;
};

} // namespace sorrelwick::standins
