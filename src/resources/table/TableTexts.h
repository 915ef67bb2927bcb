#pragma once

#include "platform/core/Delegate.h"
#include "resources/table/TableJsonConfig.h"

#include <optional>

namespace sorrelwick {

/// The bodies of a table asset's entries by name, in the asset's order and still enciphered.
class TableTexts {
public:
    struct Entry {
        std::string name;
        std::string body;
    };
    using Filter = Delegate<bool(const std::string& name)>;

    /// Takes the entries that the filter lets through, or all without one. Throws for an entry that is
    /// shorter than its header, and for a repeated name.
    explicit TableTexts(const TableJsonConfig& asset, const Filter& filter = {});

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::optional<std::string_view> Find(std::string_view name) const;
    void Set(std::string name, std::string body);

    /// The plain text of a body. Throws when it cannot be deciphered.
    static std::string Decipher(std::string_view body);

private:
    std::vector<Entry> m_entries;
};

} // namespace sorrelwick
