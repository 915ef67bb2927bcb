#pragma once

#include "resources/table/ATableConfigCategory.h"
#include "resources/table/TableConfigEventArgs.h"

namespace sorrelwick {

/// Loads the tables in phases, and looks their rows up. At start-up: `InitLoad`, and on its event
/// `SetLoadTableTypes`, `PreRead` and `DelayRead`. A phase that fails logs why and fires no event.
///
///     tables.Get<CustomStringTableConfig>(12)->Desc
class ITableConfigHelper {
public:
    /// Milliseconds of real time after each table. Without one, all are read within the call.
    using Pause = std::optional<int>;

    static constexpr int LanguageRelatedPause = 100;

    virtual ~ITableConfigHelper() = default;

    /// Null when there is no such row. Like `GetOne` and `GetAll`, it throws when there is no such table.
    template <class Row>
    RowPtr<Row> Get(int id) const {
        return std::static_pointer_cast<const Row>(Get(TableName<Row>(), id));
    }
    template <class Row>
    RowPtr<Row> TryGet(int id) const {
        return std::static_pointer_cast<const Row>(TryGet(TableName<Row>(), id));
    }
    template <class Row>
    RowPtr<Row> GetOne() const {
        return std::static_pointer_cast<const Row>(GetOne(TableName<Row>()));
    }
    /// In line order.
    template <class Row>
    std::vector<RowPtr<Row>> GetAll() const {
        return static_cast<const ATableConfigCategoryOf<Row>&>(Require(TableName<Row>())).Rows();
    }
    /// Null when there is no such table, or it is of another class. Good until the next `InitLoad`.
    template <class Row, class Category = ATableConfigCategory>
    Category* GetCategory() const {
        return dynamic_cast<Category*>(GetCategory(TableName<Row>()));
    }

    RowPtr<> Get(std::string_view table, int id) const { return Require(table).TryGet(id); }
    RowPtr<> TryGet(std::string_view table, int id) const {
        return GetCategory(table) ? Get(table, id) : nullptr;
    }
    RowPtr<> GetOne(std::string_view table) const { return Require(table).GetOne(); }
    std::vector<RowPtr<>> GetAll(std::string_view table) const { return Require(table).GetAll(); }
    ATableConfigCategory* GetCategory(std::string_view table) const { return FindCategory(table); }

    /// Makes the registered categories and starts loading the table asset.
    virtual void InitLoad() = 0;
    /// The asset's three lists; empty before the init load has finished.
    virtual TableNames GetPreLoadTypesStringArray() const = 0;
    virtual TableNames GetDelayLoadTypesStringArray() const = 0;
    virtual TableNames GetLanguageRelatedLoadTypesStringArray() const = 0;
    /// The tables that each phase reads, in order.
    virtual void SetLoadTableTypes(TableNames preLoad, TableNames delayLoad,
                                   TableNames languageRelatedLoad) = 0;
    virtual void PreRead() = 0;
    virtual void DelayRead(Pause miliSeconds = {}) = 0;

    /// Reads the language table from the entry of that name, and then the tables that depend on the language.
    /// It waits for a load that is under way.
    virtual void LanguageTableRead(std::string tableName) = 0;
    virtual void LanguageRelatedRead(Pause miliSeconds = {}) = 0;
    /// Reads one table again, at once, without disturbing a load that is under way. A failure throws.
    virtual void SingleLoad(const std::string& table) = 0;
    /// Lets the categories finish, and drops the texts.
    virtual void FinishLoad() = 0;
    /// Abandons the reads that are spread over time.
    virtual void StopReading() = 0;

    virtual bool IsTablePreReadFinish() const = 0;
    virtual bool IsTableReadFinish() const = 0;

    /// What follows each phase. The pre-read needs nothing: its texts stay for the delayed read.
    void OnTablePreReadFinish() {}
    void OnTableDelayReadFinish() { FinishLoad(); }
    void OnLanguageTableReadFinish() { LanguageRelatedRead(LanguageRelatedPause); }
    void OnLanguageRelatedReadFinish() { FinishLoad(); }

protected:
    ATableConfigCategory& Require(std::string_view table) const;

private:
    virtual ATableConfigCategory* FindCategory(std::string_view table) const = 0;
};

} // namespace sorrelwick
