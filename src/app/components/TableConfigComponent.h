#pragma once

#include "app/components/ModuleComponent.h"
#include "resources/table/ITableConfigManager.h"

namespace sorrelwick {

struct OnLanguageChangeEventArgs;

/// Runs the phases of the table load, and reads the language table again when the language changes. Rows are
/// looked up through `AppBoot::TableConfig()`.
class TableConfigComponent final : public ModuleComponent<TableConfigComponent, ITableConfigManager> {
public:
    static constexpr std::string_view ModuleName = "TableConfig";

    /// Loads the table asset, reads the pre-load tables at once and the others over time.
    void Init();

    template <class Row, class Category>
    Category* GetCategoryType() const {
        return Module().template GetCategory<Row, Category>();
    }

    static std::string FormatTableName(std::string_view rawName, std::string_view key);

private:
    void OnModuleReady() override;
    void OnInitLoadFinished();
    void SetPreDelayLanguageTypes();
    TableNames WithKnown(TableNames tables, const TableNames& listed) const;
    void OnLanguageChangeEvent(const OnLanguageChangeEventArgs& change);
    void OnApplicationQuitEvent();
};

} // namespace sorrelwick
