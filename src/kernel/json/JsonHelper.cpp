/*
 * Puts the member's name before a reading error, so nested records build a path such as "prize:
 * id: expected an integer".
 */
#include "kernel/json/JsonHelper.h"

namespace sorrelwick {

void JsonHelper::ThrowInside(std::string_view member, const JsonError& error) {
    throw JsonError(std::string(member) + ": " + error.what());
}

} // namespace sorrelwick
