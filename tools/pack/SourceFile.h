#pragma once

#include "ContentError.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace sorrelwick::pack {

/// One file of the content folder.
struct SourceFile {
    /// Relative to the content folder, such as "art/common/coin.svg".
    std::string path;
    std::string text;

    static SourceFile Read(const std::filesystem::path& content, std::string path);

    Location At(std::size_t offset) const;
    /// Where `token` first occurs; the first line when it does not.
    Location Find(std::string_view token) const;

    /// Throws a ContentError at the line of a syntax error.
    nlohmann::ordered_json ParseJson() const;
};

} // namespace sorrelwick::pack
