#include "platform/core/Delegate.h"

namespace sorrelwick::detail {

std::shared_ptr<Callee> Callee::Share(Callee* callee, const Trackable* owner) {
    if (owner) {
        callee->m_owner = owner->WatchLife();
        callee->m_isOwned = true;
    }
    return std::shared_ptr<Callee>(callee);
}

bool Callee::Equals(const Callee& other) const {
    // Owners are compared by their lives, since a new object can be given a dead one's address.
    const bool hasSameOwner = !m_owner.owner_before(other.m_owner) && !other.m_owner.owner_before(m_owner);
    return hasSameOwner && HasSameFunction(other);
}

} // namespace sorrelwick::detail
