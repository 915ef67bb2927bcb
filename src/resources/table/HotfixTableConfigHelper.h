#pragma once

#include "kernel/singleton/Singleton.h"
#include "resources/table/ITableConfig.h"
#include "resources/table/TableTexts.h"

namespace sorrelwick {

/// Hands the hot-fix layer the texts of its own table asset, which it parses itself.
class HotfixTableConfigHelper final : public Singleton<HotfixTableConfigHelper> {
public:
    /// Replaces the texts and lists. After a failure the old ones stay, and `loadFinish` is not called.
    void LoadHotfixTableConfig(Action loadFinish = {});

    /// An entry's body, still enciphered.
    std::optional<std::string_view> GetText(std::string_view key) const;
    /// The rows of an entry, one to a line. Throws when there is none, or it cannot be deciphered.
    std::string GetDecryptText(std::string_view key) const;

    /// None until a load has completed.
    const std::optional<TableTexts>& HotfixConfigDict() const { return m_texts; }
    const TableNames& PreLoadTypeString() const { return m_preLoad; }
    const TableNames& DelayLoadTypeString() const { return m_delayLoad; }
    const TableNames& LanguageRelatedTypeString() const { return m_languageRelated; }

private:
    std::optional<TableTexts> m_texts;
    TableNames m_preLoad;
    TableNames m_delayLoad;
    TableNames m_languageRelated;
};

} // namespace sorrelwick
