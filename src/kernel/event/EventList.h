#pragma once

namespace sorrelwick {

/// A list of event classes, for registries that know events by name: `Register(EventList<A, B>{})`.
template <class... Events>
struct EventList {};

} // namespace sorrelwick
