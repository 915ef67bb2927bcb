#include "ui/widgets/MaskWord.h"

#include "kernel/log/Log.h"
#include "platform/template/Properties.h"
#include "platform/widgets/InputField.h"
#include "ui/widgets/WordList.h"

#include <algorithm>

namespace sorrelwick {

void MaskWord::Configure(const Properties& properties) {
    properties.Read("textName", textName);
    const auto separator = properties.Get<std::string>("splitChar", ",");
    if (separator.size() != 1)
        properties.Fail("splitChar must be one ASCII character");
    splitChar = separator.front();
}

void MaskWord::Start() {
    Object().RequireComponent<InputField>().valueChanged += {this, &MaskWord::OnValueChanged};
    if (textName.empty())
        return Log::Error("MaskWord textName error = {0}", textName);
    m_words = ReadWordList(textName, splitChar);
    for (std::string& word : m_words)
        std::erase_if(word, [](char character) { return character == '\r' || character == '\n'; });
    std::erase(m_words, "");
}

void MaskWord::OnValueChanged(const std::string& text) {
    if (std::ranges::none_of(m_words, [&](const std::string& word) { return text.find(word) != text.npos; }))
        return;
    Object().RequireComponent<InputField>().SetText("");
    m_callBack(true);
}

} // namespace sorrelwick
