/*
 * Holds the current language as a number and an identifier, which `Init` sets together; the
 * getters for the two answer from these fields without reading the prefs again.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageHelper.h"

namespace sorrelwick {

class LanguageManager final : public SorrelWickFrameworkModule, public ILanguageManager {
public:
    int Priority() const override { return 10; }

    void Init() override;
    int GetCurrentLanguage() const override { return m_currentLanguage; }
    int GetSystemLanguage() const override;
    const std::string& GetLangugeIdentifier() const override { return m_identifier; }
    void SwitchLanguage(int language) override;
    std::vector<std::string> GetHowManyLanguageConfigHave() override;
    std::string GetValue(std::string_view key) const override;
    std::string GetOneRandomTip() const override;

private:
    int m_currentLanguage = LanguageHelper::Unknown;
    std::string m_identifier;
    // Filled by the first `GetHowManyLanguageConfigHave` that finds table texts, and returned as
    // it is from then on.
    std::vector<std::string> m_languagesHave;
};

} // namespace sorrelwick
