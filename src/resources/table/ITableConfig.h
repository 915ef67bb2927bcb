#pragma once

#include "platform/core/TypeName.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace sorrelwick {

/// Base of a table's row: a described record, whose table is named after its class.
struct ITableConfig {
    int Id = 0;

    /// Hide this to fill in derived fields; it runs once, right after the row was parsed.
    void Reset() {}
};
BOOST_DESCRIBE_STRUCT(ITableConfig, (), (Id))

/// Rows are shared, so one that is held stays good when its table is read again.
template <class Row = ITableConfig>
using RowPtr = std::shared_ptr<const Row>;

using TableNames = std::vector<std::string>;

template <std::derived_from<ITableConfig> Row>
const std::string& TableName() {
    static const std::string name = TypeName<Row>();
    return name;
}

} // namespace sorrelwick
