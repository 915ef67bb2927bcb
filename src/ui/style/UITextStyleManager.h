#pragma once

#include "platform/text/TextStyle.h"

#include <map>
#include <string_view>

namespace sorrelwick {

class Text;

/// A text's font and layout in one language.
struct TextStyleData {
    /// Names a template of content/prefabs/Font whose root is a text in that font.
    std::string fontName;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Kept for the editing tools, and never applied.
    bool alignByGeometry = false;
    bool richText = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 0;

    bool operator==(const TextStyleData&) const = default;
};

/// Named text styles that differ by language. The table is empty until `Init` has read it from JSON, in which
/// a language is its number: `{"Title": {"40": {"fontSize": 60, "alignment": "MiddleCenter", ...}}}`.
class UITextStyleManager {
public:
    using Table = std::map<std::string, std::map<int, TextStyleData>, std::less<>>;

    static constexpr std::string_view FilePathDir = "Assets/Resources/Config/";
    static constexpr std::string_view FileName = "UITextStyleConfig";

    static void Init() { StyleDataDic() = LoadData(); }
    static Table& StyleDataDic();

    static bool ContainsData(std::string_view name, int language);
    /// Null, and logged, when there is none.
    static const TextStyleData* GetTextStyleData(std::string_view name, int language);

    /// Does nothing when there is no such style.
    static void SetText(Text& text, std::string_view name, int language);
    /// The font follows once it has loaded; the rest applies at once.
    static void SetText(Text& text, const TextStyleData& data);
    static TextStyleData GetTextStyleDataFromText(const Text& text);

    /// From the built-in resources. A missing text gives an empty table; a malformed one throws.
    static Table LoadData();
    /// The editing tools work on the file itself.
    static Table LoadData(const std::string& path);
    static bool SaveData(const Table& table, const std::string& path = FilePath());
    static std::string FilePath();
};

} // namespace sorrelwick
