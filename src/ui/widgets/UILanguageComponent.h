#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

class Text;

/// Keeps a text in the current language. Templates call it "LanguageComponent"; its keys are `languageKey`
/// and `text`, by default the one beside it.
class UILanguageComponent final : public Component {
public:
    /// Follows the language from now on. It does this by itself when it starts.
    void Init();
    void ResetLanguage();

    void Configure(const Properties& properties) override;

    std::string languageKey;

private:
    void Start() override { Init(); }

    Ref<Text> m_text;
    bool m_isSubscribed = false;
};

} // namespace sorrelwick
