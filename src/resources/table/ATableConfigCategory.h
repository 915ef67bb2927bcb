#pragma once

#include "kernel/json/JsonHelper.h"
#include "kernel/record/AttributeManager.h"
#include "platform/core/Delegate.h"
#include "resources/table/ITableConfig.h"

#include <unordered_map>

namespace sorrelwick {

/// One table: its rows in line order. Derive from `ATableConfigCategoryOf`, and make the class known with
/// `AttributeManager::Instance().Add<TableConfigAttribute, Category>()`.
class ATableConfigCategory {
public:
    virtual ~ATableConfigCategory() = default;

    /// The name of the row class, which is that of the table.
    virtual const std::string& ConfigType() const = 0;

    /// Parses the table's entry of the load under way. A bad line throws, and the rows before it stay.
    virtual void BeginInit();
    /// Builds whatever is derived from the rows.
    virtual void EndInit() {}
    /// Runs when a load that had the table's entry is finished.
    virtual void FinallyFun() {}

    /// The first row. Throws when there is none.
    RowPtr<> GetOne() const;
    const std::vector<RowPtr<>>& GetAll() const { return m_rows; }
    RowPtr<> TryGet(int id) const;

protected:
    /// Deciphers an entry of the load under way, and hands over each line that is not blank.
    static void ReadLines(const std::string& entryName, const ActionOf<std::string_view>& read);
    [[noreturn]] static void ThrowDuplicateKey(std::string_view key);

    virtual RowPtr<> ParseRow(std::string_view line) const = 0;

private:
    std::vector<RowPtr<>> m_rows;
    std::unordered_map<int, std::size_t> m_indexOfId;
};

struct TableConfigAttribute : BaseAttribute<ATableConfigCategory> {};

template <std::derived_from<ITableConfig> Row>
class ATableConfigCategoryOf : public ATableConfigCategory {
public:
    const std::string& ConfigType() const final { return TableName<Row>(); }

    /// In line order.
    std::vector<RowPtr<Row>> Rows() const {
        std::vector<RowPtr<Row>> rows;
        for (const RowPtr<>& row : GetAll())
            rows.push_back(std::static_pointer_cast<const Row>(row));
        return rows;
    }

protected:
    static RowPtr<Row> Parse(std::string_view line) {
        auto row = std::make_shared<Row>();
        if (!JsonHelper::Populate(line, *row))
            throw JsonError("expected a row");
        row->Reset();
        return row;
    }

private:
    RowPtr<> ParseRow(std::string_view line) const final { return Parse(line); }
};

} // namespace sorrelwick
