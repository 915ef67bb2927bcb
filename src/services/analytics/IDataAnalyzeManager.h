#pragma once

#include "services/analytics/IDataAnalyzeAdapter.h"

#include <optional>

namespace sorrelwick {

/// The one way to the analytics back ends, reached as `AppBoot::DataAnalyze()`. It hands each operation of an
/// adapter to all of them; before `Init` there are none.
///
///     AppBoot::DataAnalyze().CustomEventCount("app_duration", {{"duration_active", seconds}});
class IDataAnalyzeManager : public IDataAnalyzeAdapter {
public:
    /// Once for each installation. With a label, the attributes are left out.
    virtual void CustomEventLifeSingle(std::string_view eventId, std::string_view label = {},
                                       const std::optional<EventAttributes>& attributes = {}) = 0;
    /// `CustomEventWithDate`, at most once a day for each id and label.
    virtual void CustomEventDailySingle(std::string_view eventId, std::string_view label = {},
                                        const EventAttributes& attributes = {}) = 0;
    /// Adds the days since the installation as an attribute, whose key is the label or else "date".
    virtual void CustomEventWithDate(std::string_view eventId, std::string_view label = {},
                                     const EventAttributes& attributes = {}) = 0;
};

} // namespace sorrelwick
