/*
 * Reads content files and turns positions in their text into line numbers, so that errors can
 * point at the place.
 */
#include "SourceFile.h"

#include "Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace sorrelwick::pack {

SourceFile SourceFile::Read(const std::filesystem::path& content, std::string path) {
    std::string text = ReadFile(content / path);
    return {std::move(path), std::move(text)};
}

Location SourceFile::At(std::size_t offset) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    return {path, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

Location SourceFile::Find(std::string_view token) const {
    const std::size_t offset = text.find(token);
    return At(offset == std::string::npos ? 0 : offset);
}

nlohmann::ordered_json SourceFile::ParseJson() const {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from one, hence the `- 1` below. Its message opens with an
        // exception name and a position, which end at the first ": "; the ContentError carries its
        // own location, so only the rest is kept.
        const std::string_view message = error.what();
        throw ContentError(At(error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

} // namespace sorrelwick::pack
