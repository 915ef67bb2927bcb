#pragma once

#include <cstdint>

namespace sorrelwick {

class SceneObject;

/// The memory of this process, in bytes.
struct MemoryInfo {
    /// What the allocator has handed out, and what it has taken from the system.
    std::int64_t heapUsed = 0, heapReserved = 0;
    /// In main memory: the process's own data, and all of it, with code and mapped files.
    std::int64_t residentData = 0, resident = 0;
    /// The address space that is mapped.
    std::int64_t mapped = 0;
    /// The main thread's stack.
    std::int64_t stack = 0;

    static MemoryInfo Measure();
    /// An object with its components, without its children and the assets that it shares.
    static std::int64_t SizeOf(const SceneObject& object);
};

} // namespace sorrelwick
