#pragma once

#include "app/config/VantleMgr.h"

#include <span>
#include <string_view>

namespace sorrelwick {

class JsonValue;

/// What the game does with one item of the remote configuration.
struct VantleItemRule {
    /// Also the name of the member that holds the value in a reply.
    std::string_view key;
    /// Stores a value, and returns it if it is a number. A missing value reads as 0; one of the wrong type
    /// throws a `JsonError` before anything is stored.
    int (*apply)(const JsonValue& value);
    /// Applies the default. Null for an item that keeps what it had.
    void (*fallBack)() = nullptr;
};

/// In the order of `VantleItem`.
std::span<const VantleItemRule> VantleItemRules();

} // namespace sorrelwick
