#include "kernel/record/SerializeHelper.h"

#include "kernel/crypto/EncryptHelper.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace sorrelwick {
namespace {

std::string WithSaveKey(std::string (EncryptHelper::*cipher)(std::string_view) const, std::string_view text) {
    EncryptHelper& helper = EncryptHelper::Instance();
    const auto keyInUse =
        helper.UseAesKey(Settings::GetString("saveAesKey"), Settings::GetString("saveAesIv"));
    return (helper.*cipher)(text);
}

} // namespace

bool SerializeHelper::WriteText(const std::string& path, const std::string& text, bool encry) {
    if (path.empty())
        return false;
    try {
        Files::WriteAtomically(path, encry ? WithSaveKey(&EncryptHelper::AesStr, text) : text);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

std::string SerializeHelper::ReadText(const std::string& path, bool encry) {
    const std::string text = Files::ReadIfExists(path).value_or("");
    return encry && !text.empty() ? WithSaveKey(&EncryptHelper::UnAesStr, text) : text;
}

} // namespace sorrelwick
