/*
 * Counts the calls of the global `operator new` by replacing it, along with its nothrow form and
 * the matching `operator delete`, with thin layers over `malloc` and `free`. An
 * `AllocationCounter` takes the shared count when made and reports the growth per iteration when
 * destroyed.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace sorrelwick::bench {
namespace {

std::atomic<std::size_t> s_count = 0;

void* Allocate(std::size_t size) noexcept {
    s_count.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which `operator new` would report as exhausted memory.
    return std::malloc(size ? size : 1);
}

} // namespace

std::size_t AllocationCount() {
    return s_count.load(std::memory_order_relaxed);
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(AllocationCount() - m_atStart);
    m_state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace sorrelwick::bench

// None may be inlined, or the compiler takes `malloc` and `delete` for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = sorrelwick::bench::Allocate(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return sorrelwick::bench::Allocate(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
