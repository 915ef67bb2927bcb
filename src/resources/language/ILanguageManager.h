#pragma once

#include "kernel/text/Format.h"

#include <vector>

namespace sorrelwick {

/// Texts still come in the old language until `OnTableConfigLanguageConfigReadFinishEventArgs` follows.
struct OnLanguageChangeEventArgs {
    /// The identifier of the new language.
    std::string lanPrefix;
};

/// The current language, and its texts. Languages are numbers: see `LanguageHelper`.
class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;

    /// Takes the language that the player chose, or else the system's.
    virtual void Init() = 0;
    virtual int GetCurrentLanguage() const = 0;
    virtual int GetSystemLanguage() const = 0;
    /// Empty before `Init`.
    virtual const std::string& GetLangugeIdentifier() const = 0;
    /// Stores the choice and fires `OnLanguageChangeEventArgs`. A negative number follows the system.
    virtual void SwitchLanguage(int language) = 0;
    /// The identifiers that have a text, and "English". Only a table load that is under way can tell.
    virtual std::vector<std::string> GetHowManyLanguageConfigHave() = 0;

    /// A key without a text answers itself; "", "-1" and "null" answer the empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
    /// Empty when there are no loading tips.
    virtual std::string GetOneRandomTip() const = 0;

    /// Throws when the text has a placeholder without an argument.
    template <class... Args>
    std::string GetFormatValue(std::string_view key, const Args&... args) const {
        const std::string text = GetValue(key);
        return text.empty() ? text : Format(text, args...);
    }

    /// These look up "<prefix>_<key>".
    std::string PrefixGetValue(std::string_view prefix, std::string_view key) const {
        return GetValue(Format("{0}_{1}", prefix, key));
    }
    template <class... Args>
    std::string PrefixGetFormatValue(std::string_view prefix, std::string_view key,
                                     const Args&... args) const {
        return GetFormatValue(Format("{0}_{1}", prefix, key), args...);
    }
};

} // namespace sorrelwick
