#pragma once

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sorrelwick {

/// Empties the input field beside it as soon as that holds a forbidden word.
///
/// Template keys: `textName`, the built-in text that lists the words, and `splitChar` (",").
class MaskWord final : public Component {
public:
    /// `callBack` is given true each time.
    void Init(ActionOf<bool> callBack) { m_callBack = std::move(callBack); }

    void Configure(const Properties& properties) override;

    std::string textName;
    char splitChar = ',';

private:
    void Start() override;
    void OnValueChanged(const std::string& text);

    std::vector<std::string> m_words;
    ActionOf<bool> m_callBack;
};

} // namespace sorrelwick
