#include "kernel/singleton/Singleton.h"

#include <mutex>

namespace sorrelwick::detail {
namespace {

/// One lock for all classes: singletons make each other in no fixed order, which separate locks could not
/// bear.
struct CreationMutex : std::recursive_mutex {};

} // namespace

SingletonLock::SingletonLock() {
    RunState::Get<CreationMutex>().lock();
}

SingletonLock::~SingletonLock() {
    RunState::Get<CreationMutex>().unlock();
}

} // namespace sorrelwick::detail
