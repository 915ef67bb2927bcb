/*
 * Keeps text styles in one table by name and language number, reads and writes them as JSON, and
 * applies them to texts. JSON keys are strings, so Parse and SaveData convert between the stored
 * form and the table. Applying a style sets the layout at once, while the font arrives through an
 * asynchronous load that changes nothing but the font.
 */
#include "ui/style/UITextStyleManager.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/FrameworkException.h"
#include "kernel/file/FileUtils.h"
#include "kernel/log/Log.h"
#include "kernel/text/ParseNumber.h"
#include "platform/core/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/BuiltInResources.h"
#include "platform/template/Template.h"
#include "platform/widgets/Text.h"
#include "resources/Assets.h"
#include "resources/Resources.h"

#include <algorithm>

namespace sorrelwick {

// These lists give the names that the JSON uses for values and fields. A field added to
// TextStyleData must be listed here as well to be stored.
BOOST_DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)
BOOST_DESCRIBE_ENUM(HorizontalWrapMode, Wrap, Overflow)
BOOST_DESCRIBE_ENUM(VerticalWrapMode, Truncate, Overflow)
BOOST_DESCRIBE_STRUCT(TextStyleData, (),
                      (fontName, fontSize, fontStyle, bestFit, minSize, maxSize, alignment, alignByGeometry,
                       richText, horizontalOverflow, verticalOverflow, lineSpacing))

namespace {

using Table = UITextStyleManager::Table;
using StoredTable = std::map<std::string, std::map<std::string, TextStyleData>>;

struct TextStyles {
    Table table;
};

/// Between a record and a text's style, in either direction.
void CopyLayout(const auto& from, auto& to) {
    // The font is left out because the two sides name it differently and it may have to be loaded;
    // alignByGeometry is left out too.
    to.fontSize = from.fontSize;
    to.fontStyle = from.fontStyle;
    to.bestFit = from.bestFit;
    to.minSize = from.minSize;
    to.maxSize = from.maxSize;
    to.alignment = from.alignment;
    to.richText = from.richText;
    to.horizontalOverflow = from.horizontalOverflow;
    to.verticalOverflow = from.verticalOverflow;
    to.lineSpacing = from.lineSpacing;
}

Table Parse(std::string_view json) {
    Table table;
    for (const auto& [name, byLanguage] : JsonHelper::FromJson<StoredTable>(json).value_or(StoredTable())) {
        for (const auto& [key, data] : byLanguage) {
            // The key "40" becomes 40, while a key that is no number rejects the whole text. As
            // Init assigns only after parsing, the old table then stays in place.
            const auto language = ParseNumber<int>(key);
            if (!language)
                throw FrameworkException("The text style '{0}' has '{1}' for a language number.", name, key);
            table[name][*language] = data;
        }
    }
    return table;
}

/// Empty, for the game's own, when the asset is no font.
std::string FamilyOf(const AssetRequest& request) {
    const auto source = request.Asset<Template>();
    if (!source)
        return {};
    // The family name can only be read from a live text, so a temporary instance is made, and the
    // name is copied before that is destroyed.
    SceneObject& specimen = source->Instantiate();
    const Text* text = specimen.GetComponent<Text>();
    std::string family = text ? text->Style().font : "";
    specimen.DestroyImmediate();
    return family;
}

void LoadFont(Ref<Text> text, const std::string& fontName) {
    const std::string path = FrameworkConstant::AssetPath::GetFont(fontName);
    // The binary search relies on the asset paths being sorted. An unknown font is logged and the
    // text keeps the one it has, though SetText still applies the layout.
    if (!std::ranges::binary_search(Assets::GetAllAssetPaths(), path))
        return Log::Error("dont find font :{0}", fontName);
    // The text is held by a reference that can be tested, since it may be destroyed before the
    // font arrives.
    Assets::LoadAssetAsync<Template>(path)->completed += [text](AssetRequest& request) {
        if (text) {
            // The style is read again on completion, so that layout set since the request began is
            // not overwritten.
            TextStyle style = text->Style();
            style.font = FamilyOf(request);
            text->SetStyle(style);
        }
        if (request.HasAsset())
            request.Release();
    };
}

} // namespace

Table& UITextStyleManager::StyleDataDic() {
    return RunState::Get<TextStyles>().table;
}

bool UITextStyleManager::ContainsData(std::string_view name, int language) {
    const auto style = StyleDataDic().find(name);
    return style != StyleDataDic().end() && style->second.contains(language);
}

const TextStyleData* UITextStyleManager::GetTextStyleData(std::string_view name, int language) {
    const auto style = StyleDataDic().find(name);
    // The two messages tell an unknown name from a known one that lacks the language. The pointer
    // returned below leads into the table, so it must not be kept across a reload by Init.
    if (style == StyleDataDic().end())
        Log::Error("no TextStyleData name：{0}", name);
    else if (!style->second.contains(language))
        Log::Error("no TextStyleData language：{0}", language);
    else
        return &style->second.at(language);
    return nullptr;
}

void UITextStyleManager::SetText(Text& text, std::string_view name, int language) {
    // Tested first because GetTextStyleData logs an error for a missing style, which is to pass
    // silently here.
    if (ContainsData(name, language))
        SetText(text, *GetTextStyleData(name, language));
}

void UITextStyleManager::SetText(Text& text, const TextStyleData& data) {
    LoadFont(text, data.fontName);
    TextStyle style = text.Style();
    CopyLayout(data, style);
    text.SetStyle(style);
}

TextStyleData UITextStyleManager::GetTextStyleDataFromText(const Text& text) {
    // Fields that CopyLayout skips keep their defaults, so alignByGeometry is false whatever the
    // text looks like.
    TextStyleData data{.fontName = text.Style().font};
    CopyLayout(text.Style(), data);
    return data;
}

Table UITextStyleManager::LoadData() {
    const auto asset = Resources::Load<TextAsset>(BuiltInResources::WithoutPrefix(FilePath()));
    return asset ? Parse(asset->text) : Table();
}

Table UITextStyleManager::LoadData(const std::string& path) {
    return Parse(FileUtils::LoadTextFileByPath(path));
}

bool UITextStyleManager::SaveData(const Table& table, const std::string& path) {
    StoredTable stored;
    // The reverse of Parse: 40 is written as "40". A style without any language adds no entry and
    // is gone after saving.
    for (const auto& [name, byLanguage] : table)
        for (const auto& [language, data] : byLanguage)
            stored[name][std::to_string(language)] = data;
    return FileUtils::CreateTextFile(path, JsonHelper::ToJson(stored));
}

std::string UITextStyleManager::FilePath() {
    return Format("{0}{1}.txt", FilePathDir, FileName);
}

} // namespace sorrelwick
