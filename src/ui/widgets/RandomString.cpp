#include "ui/widgets/RandomString.h"

#include "platform/core/Random.h"
#include "ui/widgets/WordList.h"

namespace sorrelwick {

void RandomString::Init(const std::vector<std::string>& listNames, char splitChar) {
    m_lists.clear();
    for (const std::string& name : listNames) {
        if (name.empty())
            continue;
        if (auto words = ReadWordList(name, splitChar); !words.empty())
            m_lists[name] = std::move(words);
    }
}

std::optional<std::string> RandomString::GetRandomResult(const std::vector<std::string>& listNames,
                                                         const std::vector<std::string>& addChar) const {
    if (m_lists.empty())
        return std::nullopt;
    std::string result;
    for (std::size_t i = 0; i < listNames.size(); ++i) {
        if (const auto list = m_lists.find(listNames[i]); list != m_lists.end())
            result += list->second[Random::Range(0, static_cast<int>(list->second.size()))];
        if (i < addChar.size())
            result += addChar[i];
    }
    return result;
}

} // namespace sorrelwick
