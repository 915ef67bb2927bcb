/*
 * Holds table bodies in a vector and finds them by scanning for the name. The constructor copies
 * bodies without their headers, Set replaces or appends one, and both look for the name first,
 * which keeps names unique. Deciphering is a separate static step that works on a body and leaves
 * the stored text as it is.
 */
#include "resources/table/TableTexts.h"

#include "kernel/crypto/EncryptHelper.h"
#include "platform/storage/Settings.h"
#include "resources/table/TablePathConfig.h"

#include <algorithm>

namespace sorrelwick {

TableTexts::TableTexts(const TableJsonConfig& asset, const Filter& filter) {
    for (const TableTextAsset& entry : asset.ConfigTextAssets) {
        if (filter && !filter(entry.name))
            continue;
        if (Find(entry.name))
            throw bundles::FormatError("the table entry '" + entry.name + "' appears twice");
        m_entries.push_back({entry.name, std::string(entry.Body())});
    }
}

// The view points into m_entries, so a later Set can leave it dangling. An unknown name gives an
// empty optional.
std::optional<std::string_view> TableTexts::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? std::nullopt : std::optional<std::string_view>(found->body);
}

void TableTexts::Set(std::string name, std::string body) {
    if (const auto found = std::ranges::find(m_entries, name, &Entry::name); found != m_entries.end())
        found->body = std::move(body);
    else
        m_entries.push_back({std::move(name), std::move(body)});
}

std::string TableTexts::Decipher(std::string_view body) {
    if (!TablePathConfig::S_IsEncryptConfigJson())
        return std::string(body);
    EncryptHelper& cipher = EncryptHelper::Instance();
    // Held until the function returns, so UnAesStr runs while it is still alive.
    const auto keyInUse =
        cipher.UseAesKey(Settings::GetString("tableAesKey"), Settings::GetString("tableAesIv"));
    return cipher.UnAesStr(body);
}

} // namespace sorrelwick
