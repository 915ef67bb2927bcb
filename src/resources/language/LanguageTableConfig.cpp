/*
 * Loads the texts of the current language into the run state, where the static queries find them
 * by key. `BeginInit` asks the language manager for the identifier, so that manager's `Init` has
 * to come first. It then picks the entry to read, and collects rows and loading tips in one pass.
 * After a change of language the queries keep the old texts until `BeginInit` runs again.
 */
#include "resources/language/LanguageTableConfig.h"

#include "kernel/module/FrameworkBoot.h"
#include "kernel/util/RandomHelper.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageHelper.h"
#include "resources/table/TableConfigHelper.h"

#include <algorithm>
#include <map>

namespace sorrelwick {
namespace {

struct CurrentLanguage {
    std::map<std::string, RowPtr<LanguageTableConfig>, std::less<>> rowOfKey;
    std::vector<std::string> loadingTips;
};

} // namespace

void LanguageTableConfigCategory::BeginInit() {
    ATableConfigCategory::BeginInit();

    // The assignment empties what an earlier language left behind and yields the stored object
    // itself, so the lambda fills the run state directly.
    CurrentLanguage& current = RunState::Get<CurrentLanguage>() = {};
    ReadLines(EntryOfCurrentLanguage(), [&current](std::string_view line) {
        const auto row = Parse(line);
        if (!current.rowOfKey.emplace(row->Key, row).second)
            ThrowDuplicateKey(row->Key);
        const bool isTip = row->Key.find("Lan_LoadingTip") != std::string::npos;
        // Tips with the same text are kept once, so a repeated text does not come up more often
        // than others.
        if (isTip && std::ranges::count(current.loadingTips, row->Value) == 0)
            current.loadingTips.push_back(row->Value);
    });
}

// The key doubles as the default, so a missing text shows up as its key.
std::string LanguageTableConfigCategory::Get(std::string_view key) {
    return IsConfigStringValid(key) ? QueryString(key, key) : "";
}

RowPtr<LanguageTableConfig> LanguageTableConfigCategory::TryGet(std::string_view key) {
    const auto& rows = RunState::Get<CurrentLanguage>().rowOfKey;
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
}

std::string LanguageTableConfigCategory::QueryString(std::string_view key, std::string_view defaultValue) {
    const auto row = TryGet(key);
    return row ? row->Value : std::string(defaultValue);
}

std::string LanguageTableConfigCategory::GetRandomLoadingTip() {
    const auto& tips = RunState::Get<CurrentLanguage>().loadingTips;
    return tips.empty() ? "" : tips[RandomHelper::Range(0, static_cast<int>(tips.size()))];
}

bool LanguageTableConfigCategory::IsConfigStringValid(std::string_view value) {
    constexpr std::string_view Nothing[] = {"", "-1", "null", "Null", "NULL"};
    // Compares whole strings, so "null" is refused but " null" or "nUll" passes.
    return std::ranges::count(Nothing, value) == 0;
}

std::string LanguageTableConfigCategory::EntryOfCurrentLanguage() const {
    const std::string& identifier = FrameworkBoot::GetModule<ILanguageManager>().GetLangugeIdentifier();
    const std::string variant = LanguageHelper::FormatTableName(ConfigType(), identifier);
    // A variant that is missing and one that is empty are treated alike: both fall back to the
    // default entry.
    return TableConfigHelper::GetText(variant).value_or("").empty() ? ConfigType() : variant;
}

} // namespace sorrelwick
