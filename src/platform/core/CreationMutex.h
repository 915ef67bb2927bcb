#pragma once

#include <mutex>

namespace sorrelwick::detail {

/// Held while anything there is one of is made. One lock for all classes: they make each other in no fixed
/// order, which separate locks could not bear.
std::recursive_mutex& CreationMutex();

} // namespace sorrelwick::detail
