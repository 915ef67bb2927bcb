/*
 * Offers look-ups from an event's `originName` to its content id, module id and event name.
 * `EndInit` fills them from the loaded rows, so they are empty before it has run. The other
 * columns can be read only from the rows themselves.
 */
#pragma once

#include "resources/table/ATableConfigCategory.h"

#include <map>

namespace sorrelwick {

/// How one of the game's analytics events is known to the analytics services.
struct SensorDataTableConfig : ITableConfig {
    /// The game's own name for the event.
    std::string originName;
    int module = 0;
    int content_id = 0;
    std::string event_type;
    std::string event_name;
    std::string position;
    std::string args;
    std::string content_model;
};
BOOST_DESCRIBE_STRUCT(SensorDataTableConfig, (ITableConfig),
                      (originName, module, content_id, event_type, event_name, position, args, content_model))

class SensorDataTableConfigCategory final : public ATableConfigCategoryOf<SensorDataTableConfig> {
public:
    // `std::less<>` lets `find` take a `std::string_view` without building a `std::string`.
    template <class Value>
    using ByOriginName = std::map<std::string, Value, std::less<>>;

    void EndInit() override;

    // These hand out the maps themselves, which the next `EndInit` clears and refills.
    const ByOriginName<int>& GetContentID() const { return m_contentIds; }
    const ByOriginName<int>& GetModuleID() const { return m_moduleIds; }
    const ByOriginName<std::string>& GetNameID() const { return m_names; }

private:
    ByOriginName<int> m_contentIds;
    ByOriginName<int> m_moduleIds;
    ByOriginName<std::string> m_names;
};

} // namespace sorrelwick
