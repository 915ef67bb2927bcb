#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace sorrelwick::bench {

/// How often `operator new` has been called, on any thread.
std::size_t AllocationCount();

/// Reports the allocations of each iteration as the counter "allocations". Make one just before the timed
/// loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : m_state(state), m_atStart(AllocationCount()) {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    std::size_t m_atStart;
};

} // namespace sorrelwick::bench
