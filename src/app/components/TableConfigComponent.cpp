/*
 * Takes the table load through its phases and keeps the language table in step with the chosen
 * language. `Init` starts the asset load. Its finished event hands the helper the table names of
 * each phase, then starts the immediate read and the delayed one. A language change reads one
 * table again, until the application quits.
 */
#include "app/components/TableConfigComponent.h"

#include "app/AppBoot.h"
#include "kernel/event/IEventManager.h"
#include "kernel/singleton/UniUpdater.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageHelper.h"
#include "resources/table/TableConfigEventArgs.h"
#include "resources/table/TableConfigHelper.h"

namespace sorrelwick {
namespace {

constexpr const char* ConstTable = "ConstTableConfig";
constexpr const char* LanguageTable = "LanguageTableConfig";
constexpr const char* GuideTable = "GuideTableConfig";
constexpr int DelayReadPauseMilliseconds = 100;

} // namespace

void TableConfigComponent::OnModuleReady() {
    Module().SetTableConfigHelper(std::make_unique<TableConfigHelper>());
    AppBoot::Event().Subscribe<OnLanguageChangeEventArgs>(
        {this, &TableConfigComponent::OnLanguageChangeEvent});
    AppBoot::Updater().Uni_OnApplicationQuit += {this, &TableConfigComponent::OnApplicationQuitEvent};
}

void TableConfigComponent::Init() {
    // Subscribed before the load starts, so that even a load that finishes at once is heard.
    AppBoot::Event().Subscribe<OnTableConfigInitLoadFinishedEventArgs>(
        {this, &TableConfigComponent::OnInitLoadFinished});
    Module().InitLoad();
}

void TableConfigComponent::OnInitLoadFinished() {
    // One finished event is enough: a second would start both reads again.
    AppBoot::Event().Unsubscribe<OnTableConfigInitLoadFinishedEventArgs>(
        {this, &TableConfigComponent::OnInitLoadFinished});
    // The helper needs its lists before either read begins.
    SetPreDelayLanguageTypes();
    Module().PreRead();
    Module().DelayRead(DelayReadPauseMilliseconds);
}

void TableConfigComponent::SetPreDelayLanguageTypes() {
    ITableConfigManager& tables = Module();
    // The guide table is in two lists, as it is both pre-loaded and dependent on the language.
    tables.SetHelperLoadTableTypes(
        WithKnown({ConstTable, LanguageTable, GuideTable}, tables.GetHelperPreLoadTypesStringArray()),
        WithKnown({}, tables.GetHelperDelayLoadTypesStringArray()),
        WithKnown({GuideTable}, tables.GetHelperLanguageRelatedLoadTypesStringArray()));
}

// Appends to the built-in names, which are not checked themselves. With "A" known and "B" unknown,
// {GuideTable} becomes {GuideTable, "A"} and "B" is logged. Duplicates are kept.
TableNames TableConfigComponent::WithKnown(TableNames tables, const TableNames& listed) const {
    for (const std::string& name : listed) {
        if (Module().GetCategory(name))
            tables.push_back(name);
        else
            Log::Error("The table asset lists the unknown table '{0}'.", name);
    }
    return tables;
}

std::string TableConfigComponent::FormatTableName(std::string_view rawName, std::string_view key) {
    return LanguageHelper::FormatTableName(rawName, key);
}

void TableConfigComponent::OnLanguageChangeEvent(const OnLanguageChangeEventArgs& change) {
    Module().LanguageTableRead(FormatTableName(LanguageTable, change.lanPrefix));
}

void TableConfigComponent::OnApplicationQuitEvent() {
    AppBoot::Event().Unsubscribe<OnLanguageChangeEventArgs>(
        {this, &TableConfigComponent::OnLanguageChangeEvent});
    AppBoot::Updater().Uni_OnApplicationQuit -= {this, &TableConfigComponent::OnApplicationQuitEvent};
}

} // namespace sorrelwick
