#include "server/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace sorrelwick::server {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code notAFile;
    const std::uintmax_t size = std::filesystem::file_size(path, notAFile);
    if (notAFile)
        return std::nullopt;
    std::string content(size, '\0');
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fread(content.data(), 1, size, file.get()) != size)
        Fail("cannot read " + path);
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    const File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0)
        Fail("cannot write " + path);
}

} // namespace sorrelwick::server
