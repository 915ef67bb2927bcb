#pragma once

#include "platform/loop/Routine.h"
#include "resources/request/AssetRequest.h"
#include "resources/table/ITableConfigHelper.h"
#include "resources/table/TableTexts.h"

namespace sorrelwick {

/// The loader of the table asset. One load runs at a time: from `InitLoad` or `LanguageTableRead` until it
/// finishes or fails. A downloaded asset is tried out whole before it is used; if anything in it fails, the
/// shipped one serves until the next `InitLoad`.
class TableConfigHelper final : public ITableConfigHelper, public Trackable {
public:
    static std::string GetTableConfigObjectPath();
    /// The texts of the load under way; null between loads.
    static const TableTexts* ConfigDict();
    /// An entry's body, still enciphered.
    static std::optional<std::string_view> GetText(std::string_view key);

    void InitLoad() override;
    TableNames GetPreLoadTypesStringArray() const override { return m_listed.preLoad; }
    TableNames GetDelayLoadTypesStringArray() const override { return m_listed.delayLoad; }
    TableNames GetLanguageRelatedLoadTypesStringArray() const override { return m_listed.languageRelated; }
    void SetLoadTableTypes(TableNames preLoad, TableNames delayLoad, TableNames languageRelatedLoad) override;
    void PreRead() override;
    void DelayRead(Pause miliSeconds = {}) override;
    void LanguageTableRead(std::string tableName) override;
    void LanguageRelatedRead(Pause miliSeconds = {}) override;
    void SingleLoad(const std::string& table) override;
    void FinishLoad() override;
    void StopReading() override;
    bool IsTablePreReadFinish() const override { return m_isTablePreReadFinish; }
    bool IsTableReadFinish() const override { return m_isTableReadFinish; }

private:
    struct Phases {
        TableNames preLoad;
        TableNames delayLoad;
        TableNames languageRelated;
    };
    using AssetStep = ActionOf<const TableJsonConfig&>;

    ATableConfigCategory* FindCategory(std::string_view table) const override;

    void MakeCategories();
    void BeginLoad(const AssetStep& onLoaded);
    void EndLoad();
    void TakeAllTexts(const TableJsonConfig& loaded);
    /// Throws unless every table that the download lists, and every one that was shipped, can be read from
    /// it.
    static void TryOut(const TableJsonConfig& downloaded, const TableJsonConfig& shipped);
    const TableJsonConfig& Usable(const TableJsonConfig& loaded) const {
        return m_fallback ? *m_fallback : loaded;
    }
    void TakeLanguage(const TableJsonConfig& asset, const std::string& tableName);
    void Read(const std::string& table);
    bool TryRead(const std::string& table);
    template <class FinishedEvent>
    Routine ReadAndFinish(TableNames tables, Pause miliSeconds);

    /// In the order they were registered.
    std::vector<std::unique_ptr<ATableConfigCategory>> m_allConfig;
    /// As the asset lists them, and as they are read.
    Phases m_listed;
    Phases m_phases;
    /// The shipped asset, while it stands in for the downloaded one.
    std::shared_ptr<const TableJsonConfig> m_fallback;
    std::optional<std::string> m_waitingLanguage;
    bool m_isLoading = false;
    bool m_isTablePreReadFinish = false;
    bool m_isTableReadFinish = false;
};

} // namespace sorrelwick
