#pragma once

#include <any>
#include <map>
#include <string>

namespace sorrelwick {

/// A list record of named values of any type.
struct ScrollItemData : std::map<std::string, std::any, std::less<>> {
    using map::map;
};

} // namespace sorrelwick
