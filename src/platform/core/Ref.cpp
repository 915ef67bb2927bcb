/*
 * Gives each Trackable a life token of its own, and throws for a dead reference.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace sorrelwick {

Trackable::Trackable() : m_life(std::make_shared<char>()) {}

void detail::ThrowDeadRef() {
    throw std::logic_error("The object has been destroyed, or the reference was never set.");
}

} // namespace sorrelwick
