#include "kernel/singleton/Singleton.h"

#include "platform/core/CreationMutex.h"

namespace sorrelwick::detail {

SingletonLock::SingletonLock() {
    CreationMutex().lock();
}

SingletonLock::~SingletonLock() {
    CreationMutex().unlock();
}

} // namespace sorrelwick::detail
