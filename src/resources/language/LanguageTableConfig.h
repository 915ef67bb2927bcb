#pragma once

#include "kernel/text/Format.h"
#include "resources/table/ATableConfigCategory.h"

namespace sorrelwick {

struct LanguageTableConfig : ITableConfig {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(LanguageTableConfig, (ITableConfig), (Key, Value))

/// By id it holds the default entry's rows; by key, those of the current language if that has an entry.
class LanguageTableConfigCategory final : public ATableConfigCategoryOf<LanguageTableConfig> {
public:
    void BeginInit() override;

    /// A key without a row answers itself, and one that is not valid the empty text.
    static std::string Get(std::string_view key);
    template <class... Args>
    static std::string GetFormat(std::string_view key, const Args&... args) {
        const std::string text = Get(key);
        return text.empty() ? text : Format(text, args...);
    }

    using ATableConfigCategory::TryGet;
    static RowPtr<LanguageTableConfig> TryGet(std::string_view key);
    static std::string QueryString(std::string_view key, std::string_view defaultValue);
    static std::string GetRandomLoadingTip();

    /// False for the ways in which a table says "nothing".
    static bool IsConfigStringValid(std::string_view value);

private:
    std::string EntryOfCurrentLanguage() const;
};

} // namespace sorrelwick
