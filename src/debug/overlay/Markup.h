#pragma once

#include "kernel/text/Format.h"
#include "platform/math/Color.h"

namespace sorrelwick::debugger {

inline constexpr Color32 White{255, 255, 255};
inline constexpr Color32 Yellow{255, 255, 0};
/// Pure red is hard to read on the dark window.
inline constexpr Color32 Red{255, 100, 100};

inline std::string Bold(std::string_view text) {
    return Format("<b>{0}</b>", text);
}

inline std::string Colored(Color32 color, std::string_view text) {
    return Format("<color=#{0:x2}{1:x2}{2:x2}{3:x2}>{4}</color>", color.r, color.g, color.b, color.a, text);
}

} // namespace sorrelwick::debugger
