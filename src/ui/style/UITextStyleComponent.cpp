/*
 * Applies a named style to a text at start, in the language that is current then. Configure brings
 * in the template's values beforehand, and UITextStyleManager does the lookup and the styling.
 */
#include "ui/style/UITextStyleComponent.h"

#include "platform/template/Properties.h"
#include "platform/widgets/Text.h"
#include "resources/language/ILanguageManager.h"
#include "ui/style/UITextStyleManager.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void UITextStyleComponent::SetTextStyleData(int language) {
    if (styleName.empty())
        return;
    // Without a configured text, the one on this object is used; it is required, and kept for
    // later calls.
    if (!text)
        text = Object().RequireComponent<Text>();
    UITextStyleManager::SetText(*text, styleName, language);
}

void UITextStyleComponent::Configure(const Properties& properties) {
    properties.Read("styleName", styleName);
    properties.Read("text", text);
}

void UITextStyleComponent::Start() {
    SetTextStyleData(UIManager::LanguageMgr().GetCurrentLanguage());
}

void UIStyleComponent::Configure(const Properties& properties) {
    properties.Read("styleID", styleID);
    properties.Read("languageID", languageID);
}

} // namespace sorrelwick
