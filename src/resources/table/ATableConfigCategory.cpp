#include "resources/table/ATableConfigCategory.h"

#include "kernel/FrameworkException.h"
#include "platform/core/Utf8.h"
#include "resources/table/TableConfigHelper.h"

namespace sorrelwick {

void ATableConfigCategory::BeginInit() {
    m_rows.clear();
    m_indexOfId.clear();
    ReadLines(ConfigType(), [this](std::string_view line) {
        RowPtr<> row = ParseRow(line);
        if (!m_indexOfId.emplace(row->Id, m_rows.size()).second)
            ThrowDuplicateKey(std::to_string(row->Id));
        m_rows.push_back(std::move(row));
    });
}

RowPtr<> ATableConfigCategory::GetOne() const {
    if (m_rows.empty())
        throw FrameworkException("Table '{0}' has no rows.", ConfigType());
    return m_rows.front();
}

RowPtr<> ATableConfigCategory::TryGet(int id) const {
    const auto found = m_indexOfId.find(id);
    return found == m_indexOfId.end() ? nullptr : m_rows[found->second];
}

void ATableConfigCategory::ReadLines(const std::string& entryName, const ActionOf<std::string_view>& read) {
    const auto body = TableConfigHelper::GetText(entryName);
    if (!body)
        throw FrameworkException("load config file fail, key: {0}", entryName);

    const std::string text = TableTexts::Decipher(*body);
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view piece = std::string_view(text).substr(start, text.find('\n', start) - start);
        start += piece.size() + 1;
        try {
            if (const std::string_view line = utf8::Trim(piece); !line.empty())
                read(line);
        } catch (const std::exception&) {
            std::throw_with_nested(FrameworkException("parser json fail: {0}", piece));
        }
    }
}

void ATableConfigCategory::ThrowDuplicateKey(std::string_view key) {
    throw FrameworkException("Two rows have the key '{0}'.", key);
}

} // namespace sorrelwick
