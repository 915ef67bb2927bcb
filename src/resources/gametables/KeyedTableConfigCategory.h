#pragma once

#include "kernel/log/Log.h"
#include "resources/table/ATableConfigCategory.h"

#include <map>

namespace sorrelwick {

/// A table whose rows each have a `Value` under a `Key` that names a member of a described enumeration,
/// counted from 0. The queries answer their defaults until `InitArrays` has run.
template <class Row, class Enum>
class KeyedTableConfigCategory : public ATableConfigCategoryOf<Row> {
public:
    void EndInit() override {
        m_rowOfKey.clear();
        for (const RowPtr<Row>& row : this->Rows())
            if (!m_rowOfKey.emplace(row->Key, row).second)
                this->ThrowDuplicateKey(row->Key);
    }

    /// Lines the rows up by the values of the enumeration.
    void InitArrays() { RunState::Get<Array>().rows = RowsOf(boost::describe::describe_enumerators<Enum>{}); }

    /// Null for a member without a row. An index that is no member is logged too.
    static RowPtr<Row> GetData(int index) {
        const auto& rows = RunState::Get<Array>().rows;
        if (index >= 0 && index < std::ssize(rows))
            return rows[index];
        if (!rows.empty())
            Log::Error("Can't find key {0} in {1}", index, Row::NameInLog);
        return nullptr;
    }

    static std::string QueryString(Enum type, std::string_view defaultValue = {}) {
        return Query(type, &Row::Value, std::string(defaultValue));
    }
    static std::string QueryStringFromConstType(std::string_view name) {
        return QueryString(MemberNamed(name));
    }

protected:
    template <class Value>
    static Value Query(Enum type, Value Row::*field, Value defaultValue) {
        const RowPtr<Row> row = GetData(static_cast<int>(type));
        return row ? (*row).*field : defaultValue;
    }

    /// Throws when there is no such member.
    static Enum MemberNamed(std::string_view name) {
        Enum member{};
        JsonHelper::Read(name, member);
        return member;
    }

private:
    struct Array {
        std::vector<RowPtr<Row>> rows;
    };

    template <template <class...> class List, class... Member>
    std::vector<RowPtr<Row>> RowsOf(List<Member...>) {
        return {m_rowOfKey[Member::name]...};
    }

    std::map<std::string, RowPtr<Row>> m_rowOfKey;
};

} // namespace sorrelwick
