#include "ui/widgets/WordList.h"

#include "kernel/log/Log.h"
#include "kernel/text/Split.h"
#include "platform/storage/BuiltInResources.h"

namespace sorrelwick {

std::vector<std::string> ReadWordList(const std::string& name, char splitChar) {
    const auto text = BuiltInResources::Read(name + ".txt");
    if (!text) {
        Log::Error("dont find word list :{0}", name);
        return {};
    }
    return Split(*text, splitChar);
}

} // namespace sorrelwick
