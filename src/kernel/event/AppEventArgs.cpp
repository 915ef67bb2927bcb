/*
 * Numbers event classes from 1 with an atomic counter, so that threads cannot draw the same id.
 */
#include "kernel/event/AppEventArgs.h"

#include <atomic>

namespace sorrelwick {

int detail::NextEventId() {
    static std::atomic<int> lastId = 0;
    return ++lastId;
}

} // namespace sorrelwick
