#include "resources/table/TableConfigHelper.h"

#include "kernel/event/IEventManager.h"
#include "platform/core/ScopeExit.h"
#include "resources/Assets.h"
#include "resources/bundles/AssetCatalog.h"
#include "resources/language/LanguageTableConfig.h"
#include "resources/table/TablePathConfig.h"

#include <algorithm>
#include <set>

namespace sorrelwick {
namespace {

struct LoadUnderWay {
    std::optional<TableTexts> texts;
};

std::optional<TableTexts>& Texts() {
    return RunState::Get<LoadUnderWay>().texts;
}

/// The shipped asset, if an update has replaced it.
std::shared_ptr<const TableJsonConfig> SupersededAsset() {
    auto data = bundles::AssetCatalog::Instance().ReadSuperseded(TablePathConfig::AssetPath());
    if (!data)
        return nullptr;
    return std::static_pointer_cast<const TableJsonConfig>(
        AssetType::Of<TableJsonConfig>().decode(std::move(*data)));
}

std::string WithCauses(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return Format("{0} ({1})", failure.what(), WithCauses(cause));
    }
    return failure.what();
}

/// Runs a step, and logs its failure under the name of what was being read.
template <class Step>
bool Attempt(std::string_view subject, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{0}: {1}", subject, WithCauses(failure));
        return false;
    }
}

} // namespace

std::string TableConfigHelper::GetTableConfigObjectPath() {
    return TablePathConfig::AssetPath();
}

const TableTexts* TableConfigHelper::ConfigDict() {
    return Texts() ? &*Texts() : nullptr;
}

std::optional<std::string_view> TableConfigHelper::GetText(std::string_view key) {
    if (Texts())
        return Texts()->Find(key);
    Log::Error("ConfigDict is null");
    return std::nullopt;
}

void TableConfigHelper::InitLoad() {
    StopReading();
    MakeCategories();
    m_fallback.reset();
    m_isTableReadFinish = false;
    BeginLoad({this, &TableConfigHelper::TakeAllTexts});
}

void TableConfigHelper::SetLoadTableTypes(TableNames preLoad, TableNames delayLoad,
                                          TableNames languageRelatedLoad) {
    m_phases = {std::move(preLoad), std::move(delayLoad), std::move(languageRelatedLoad)};
}

void TableConfigHelper::PreRead() {
    for (const std::string& table : m_phases.preLoad)
        if (!TryRead(table))
            return;
    m_isTablePreReadFinish = true;
    FrameworkBoot::Event().Fire<OnTableConfigPreReadFinishEventArgs>();
}

void TableConfigHelper::DelayRead(Pause miliSeconds) {
    Routines::Start(*this,
                    ReadAndFinish<OnTableConfigDelayReadFinishEventArgs>(m_phases.delayLoad, miliSeconds));
}

void TableConfigHelper::LanguageTableRead(std::string tableName) {
    if (m_isLoading)
        m_waitingLanguage = std::move(tableName);
    else
        BeginLoad(
            {this, [this, tableName](const TableJsonConfig& asset) { TakeLanguage(asset, tableName); }});
}

void TableConfigHelper::LanguageRelatedRead(Pause miliSeconds) {
    Routines::Start(*this, ReadAndFinish<OnTableConfigLanguageRelatedConfigsReadFinishEventArgs>(
                               m_phases.languageRelated, miliSeconds));
}

void TableConfigHelper::SingleLoad(const std::string& table) {
    const auto asset = Assets::Load<TableJsonConfig>(GetTableConfigObjectPath());
    if (!asset)
        throw std::runtime_error("load config file fail, key: " + table);

    auto others = std::exchange(
        Texts(), TableTexts(Usable(*asset), [&](const std::string& name) { return name == table; }));
    const ScopeExit restore([&] { Texts() = std::move(others); });
    Read(table);
    Require(table).FinallyFun();
    m_isTableReadFinish |= !m_isLoading;
}

void TableConfigHelper::FinishLoad() {
    for (const auto& category : m_allConfig)
        if (Texts() && Texts()->Find(category->ConfigType()))
            Attempt(category->ConfigType(), [&] { category->FinallyFun(); });
    m_isTableReadFinish = true;
    EndLoad();
}

void TableConfigHelper::StopReading() {
    Routines::StopAll(*this);
    m_waitingLanguage.reset();
    EndLoad();
}

ATableConfigCategory* TableConfigHelper::FindCategory(std::string_view table) const {
    const auto found = std::ranges::find(m_allConfig, table, &ATableConfigCategory::ConfigType);
    return found == m_allConfig.end() ? nullptr : found->get();
}

void TableConfigHelper::MakeCategories() {
    m_allConfig.clear();
    for (auto& category : AttributeManager::Instance().CreateAll<TableConfigAttribute>()) {
        std::erase_if(m_allConfig,
                      [&](const auto& held) { return held->ConfigType() == category->ConfigType(); });
        m_allConfig.push_back(std::move(category));
    }
}

void TableConfigHelper::BeginLoad(const AssetStep& onLoaded) {
    const auto onCompleted = [this, onLoaded](AssetRequest& request) {
        const auto asset = request.Asset<TableJsonConfig>();
        if (asset)
            request.Release();
        if (m_isLoading && !(asset && Attempt(request.Url(), [&] { onLoaded(Usable(*asset)); })))
            EndLoad();
    };
    Assets::LoadAssetAsync<TableJsonConfig>(GetTableConfigObjectPath())->completed += {this, onCompleted};
    m_isLoading = true;
}

void TableConfigHelper::EndLoad() {
    Texts().reset();
    m_isLoading = false;
    if (auto language = std::exchange(m_waitingLanguage, {}))
        LanguageTableRead(std::move(*language));
}

void TableConfigHelper::TakeAllTexts(const TableJsonConfig& loaded) {
    if (const auto shipped = SupersededAsset())
        if (!Attempt("The shipped tables take the place of the downloaded ones",
                     [&] { TryOut(loaded, *shipped); }))
            m_fallback = shipped;

    const TableJsonConfig& asset = Usable(loaded);
    Texts().emplace(asset);
    m_listed = {asset.PreLoadTableConfig, asset.DelayLoadTableConfig, asset.LanguageRelatedTableConfig};
    FrameworkBoot::Event().Fire<OnTableConfigInitLoadFinishedEventArgs>();
}

void TableConfigHelper::TryOut(const TableJsonConfig& downloaded, const TableJsonConfig& shipped) {
    TableConfigHelper trial;
    trial.MakeCategories();

    std::set<std::string> tables;
    for (const TableNames& listed : {downloaded.PreLoadTableConfig, downloaded.DelayLoadTableConfig,
                                     downloaded.LanguageRelatedTableConfig})
        tables.insert(listed.begin(), listed.end());
    for (const TableTextAsset& entry : shipped.ConfigTextAssets)
        if (trial.FindCategory(entry.name))
            tables.insert(entry.name);

    Texts().emplace(downloaded);
    for (const std::string& table : tables)
        trial.Read(table);
}

void TableConfigHelper::TakeLanguage(const TableJsonConfig& asset, const std::string& tableName) {
    const std::string& languageTable = TableName<LanguageTableConfig>();
    TableTexts& texts = Texts().emplace(asset, [&](const std::string& name) {
        return name == tableName || name == languageTable ||
               std::ranges::count(m_phases.languageRelated, name) > 0;
    });
    if (const auto body = texts.Find(tableName))
        texts.Set(languageTable, std::string(*body));

    Read(languageTable);
    FrameworkBoot::Event().Fire<OnTableConfigLanguageConfigReadFinishEventArgs>();
    OnLanguageTableReadFinish();
}

void TableConfigHelper::Read(const std::string& table) {
    ATableConfigCategory& category = Require(table);
    category.BeginInit();
    category.EndInit();
}

bool TableConfigHelper::TryRead(const std::string& table) {
    return Attempt(table, [&] { Read(table); });
}

template <class FinishedEvent>
Routine TableConfigHelper::ReadAndFinish(TableNames tables, Pause miliSeconds) {
    for (const std::string& table : tables) {
        if (!TryRead(table)) {
            EndLoad();
            co_return;
        }
        if (miliSeconds)
            co_await WaitRealSeconds(*miliSeconds / 1000.0);
    }
    FinishLoad();
    FrameworkBoot::Event().Fire<FinishedEvent>();
}

} // namespace sorrelwick
