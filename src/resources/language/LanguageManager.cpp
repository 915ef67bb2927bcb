/*
 * Settles the current language from the stored choice or the system, and sets its number and
 * identifier together. `SwitchLanguage` stores the new choice, runs `Init` again and then fires
 * the event, so listeners find the new language in place. Texts come from the static queries of
 * `LanguageTableConfigCategory`, whose rows change only when that table is loaded again.
 */
#include "resources/language/LanguageManager.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/event/IEventManager.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/native/SystemInfo.h"
#include "resources/language/LanguageTableConfig.h"
#include "resources/table/TableConfigHelper.h"

#include <algorithm>

namespace sorrelwick {

using FrameworkConstant::PrefsKey::LANGUAGE_SET;

void LanguageManager::Init() {
    const int chosen = FileBasedPrefs::GetInt(LANGUAGE_SET, -1);
    const int language = chosen < 0 ? GetSystemLanguage() : chosen;
    // A system language of 42 (`Unknown`) becomes 10 here, so callers see the number of English
    // itself.
    m_currentLanguage = language == LanguageHelper::Unknown ? LanguageHelper::English : language;
    m_identifier = LanguageHelper::GetLangugeIdentifier(m_currentLanguage);
}

int LanguageManager::GetSystemLanguage() const {
    return SystemInfo::SystemLanguage();
}

void LanguageManager::SwitchLanguage(int language) {
    if (language == m_currentLanguage)
        return;
    // Must come before `Init`, which reads the choice back from the prefs.
    FileBasedPrefs::SetInt(LANGUAGE_SET, language);
    Init();
    FrameworkBoot::Event().Fire<OnLanguageChangeEventArgs>(m_identifier);
}

std::vector<std::string> LanguageManager::GetHowManyLanguageConfigHave() {
    constexpr const char* AlwaysListed = "English";
    if (!m_languagesHave.empty())
        return m_languagesHave;
    const TableTexts* texts = TableConfigHelper::ConfigDict();
    if (!texts)
        return {AlwaysListed};

    for (const auto& [name, body] : texts->Entries()) {
        // Without an underscore `find` gives npos, and adding 1 wraps it to 0, which the test
        // below rejects. In "a_french_b" the start is 2 and the part up to the next underscore is
        // "french".
        const std::size_t start = name.find('_') + 1;
        if (start > 0 && name.find(TableName<LanguageTableConfig>()) != name.npos)
            m_languagesHave.push_back(name.substr(start, name.find('_', start) - start));
    }
    if (std::ranges::count(m_languagesHave, AlwaysListed) == 0)
        m_languagesHave.push_back(AlwaysListed);
    return m_languagesHave;
}

std::string LanguageManager::GetValue(std::string_view key) const {
    return LanguageTableConfigCategory::Get(key);
}

std::string LanguageManager::GetOneRandomTip() const {
    return LanguageTableConfigCategory::GetRandomLoadingTip();
}

} // namespace sorrelwick
