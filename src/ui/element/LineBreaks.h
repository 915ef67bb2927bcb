#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// Tables write a line break as a backslash and an "n".
inline std::string WithLineBreaks(std::string_view escaped) {
    std::string text(escaped);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

} // namespace sorrelwick
