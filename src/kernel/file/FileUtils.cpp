/*
 * Loads text as UTF-8 and writes whole files. The byte-order mark decides the reading: a UTF-8
 * mark is cut off, a UTF-16 mark sends the rest through `FromUtf16`, and unmarked bytes are
 * returned unchanged. Writing turns a `FileError` into a log line and false.
 */
#include "kernel/file/FileUtils.h"

#include "kernel/log/Log.h"
#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"

namespace sorrelwick {
namespace {

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    const auto unitAt = [&](std::size_t at) -> char32_t {
        // Without the unsigned cast, a byte such as 0xD8 could turn negative and spoil the
        // combined unit.
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return isBigEndian ? first << 8 | second : second << 8 | first;
    };
    const auto isLead = [](char32_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char32_t unit) { return (unit & 0xFC00) == 0xDC00; };

    std::string text;
    // Takes two bytes at a time; an odd last byte is dropped.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t character = unitAt(at);
        if (isLead(character) && at + 3 < bytes.size() && isTrail(unitAt(at + 2))) {
            at += 2;
            // The units D83D and DE00 give 0x3D << 10 | 0x200 = 0xF600, plus 0x10000 = U+1F600.
            character = 0x10000 + ((character & 0x3FF) << 10 | (unitAt(at) & 0x3FF));
        } else if (isLead(character) || isTrail(character)) {
            // Half a pair is no character and has no valid UTF-8 form, so the replacement
            // character stands in.
            character = U'\uFFFD';
        }
        utf8::Append(text, character);
    }
    return text;
}

} // namespace

std::string FileUtils::LoadTextFileByPath(const std::string& path) {
    std::string text = Files::Exists(path) ? Files::Read(path) : "";
    if (text.starts_with("\xEF\xBB\xBF"))
        return text.substr(3);
    // FE first means big-endian. Neither byte can occur in valid UTF-8, so such text is not
    // mistaken for UTF-16.
    if (text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
        return FromUtf16(std::string_view(text).substr(2), text.starts_with('\xFE'));
    return text;
}

bool FileUtils::CreateFile(const std::string& path, std::string_view data) {
    if (path.empty())
        return false;
    try {
        Files::WriteAtomically(path, data);
        return true;
    } catch (const FileError& error) {
        Log::Error("File written fail: " + path + "  ---:" + error.what());
        return false;
    }
}

} // namespace sorrelwick
