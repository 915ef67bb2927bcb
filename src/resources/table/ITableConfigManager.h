#pragma once

#include "kernel/module/FrameworkBoot.h"
#include "resources/table/ITableConfigHelper.h"

namespace sorrelwick {

/// The table module, reached as `FrameworkBoot::TableConfig()`. It passes everything on to its helper, and
/// throws while it has none.
class ITableConfigManager : public ITableConfigHelper {
public:
    virtual void SetTableConfigHelper(std::unique_ptr<ITableConfigHelper> tableConfigHelper) = 0;

    TableNames GetHelperPreLoadTypesStringArray() const { return GetPreLoadTypesStringArray(); }
    TableNames GetHelperDelayLoadTypesStringArray() const { return GetDelayLoadTypesStringArray(); }
    TableNames GetHelperLanguageRelatedLoadTypesStringArray() const {
        return GetLanguageRelatedLoadTypesStringArray();
    }
    void SetHelperLoadTableTypes(TableNames preLoad, TableNames delayLoad, TableNames languageRelatedLoad) {
        SetLoadTableTypes(std::move(preLoad), std::move(delayLoad), std::move(languageRelatedLoad));
    }
};

} // namespace sorrelwick
