#include "ui/widgets/WordList.h"

#include "kernel/log/Log.h"
#include "platform/storage/BuiltInResources.h"

namespace sorrelwick {

std::vector<std::string> ReadWordList(const std::string& name, char splitChar) {
    const auto text = BuiltInResources::Read(name + ".txt");
    if (!text) {
        Log::Error("dont find word list :{0}", name);
        return {};
    }
    std::vector<std::string> words(1);
    for (const char character : *text) {
        if (character == splitChar)
            words.emplace_back();
        else
            words.back() += character;
    }
    return words;
}

} // namespace sorrelwick
