#include "ui/widgets/UILanguageComponent.h"

#include "kernel/event/IEventManager.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Text.h"
#include "resources/language/ILanguageManager.h"
#include "resources/table/TableConfigEventArgs.h"
#include "ui/element/LineBreaks.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void UILanguageComponent::Init() {
    if (!std::exchange(m_isSubscribed, true)) {
        const EventHandler reset{this, &UILanguageComponent::ResetLanguage};
        UIManager::EventMgr().Subscribe<OnLanguageChangeEventArgs>(reset);
        // The new language's table is read only after the change has been announced.
        UIManager::EventMgr().Subscribe<OnTableConfigLanguageConfigReadFinishEventArgs>(reset);
    }
    ResetLanguage();
}

void UILanguageComponent::ResetLanguage() {
    if (languageKey.empty())
        return;
    if (!m_text)
        m_text = Object().RequireComponent<Text>();
    m_text->SetText(WithLineBreaks(UIManager::LanguageMgr().GetValue(languageKey)));
}

void UILanguageComponent::Configure(const Properties& properties) {
    properties.Read("languageKey", languageKey);
    properties.Read("text", m_text);
}

} // namespace sorrelwick
