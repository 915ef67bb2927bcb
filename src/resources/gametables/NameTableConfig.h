#pragma once

#include "resources/table/ATableConfigCategory.h"

namespace sorrelwick {

/// A nickname for the withdrawal ticker.
struct NameTableConfig : ITableConfig {
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(NameTableConfig, (ITableConfig), (Name))

class NameTableConfigCategory final : public ATableConfigCategoryOf<NameTableConfig> {
public:
    void EndInit() override;

    /// The last row when none has that id; null while there are no rows.
    static RowPtr<NameTableConfig> GetTableConfig(int id);
    /// In line order.
    static std::vector<std::string> GetNames();
};

} // namespace sorrelwick
