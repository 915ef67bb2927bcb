#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

class Text;

/// Gives a text its named style for the current language, once, when it starts.
///
/// Template keys: `styleName`, and `text` when that lies on another object.
class UITextStyleComponent final : public Component {
public:
    void SetTextStyleData(int language);
    void Configure(const Properties& properties) override;

    std::string styleName;
    Ref<Text> text;

private:
    void Start() override;
};

/// Marks an object for the editing tools; the game ignores it.
///
/// Template keys: `styleID`, `languageID`.
class UIStyleComponent final : public Component {
public:
    void Configure(const Properties& properties) override;

    std::string styleID;
    std::string languageID;
};

} // namespace sorrelwick
