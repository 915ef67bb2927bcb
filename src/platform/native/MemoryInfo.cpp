/*
 * Gathers memory figures from the kernel's status file and from glibc's allocator, and estimates
 * the size of one scene object.
 */
#include "platform/native/MemoryInfo.h"

#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"

#include <malloc.h>

#include <cstdlib>

namespace sorrelwick {

MemoryInfo MemoryInfo::Measure() {
    const std::string status = Files::ReadIfExists("/proc/self/status").value_or("");
    // Finds the line by its label and reads the number after it, which is in kilobytes: "VmRSS:
    // 1234 kB" gives 1263616. A missing label or file gives 0.
    const auto figure = [&](std::string_view name) -> std::int64_t {
        const std::size_t at = status.find(name);
        return at == status.npos ? 0 : std::atoll(status.c_str() + at + name.size()) * 1024;
    };
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own are not part of the arena, so `hblkhd` is added to both sums.
    return {.heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .residentData = figure("RssAnon:"),
            .resident = figure("VmRSS:"),
            .mapped = figure("VmSize:"),
            .stack = figure("VmStk:")};
}

std::int64_t MemoryInfo::SizeOf(const SceneObject& object) {
    std::size_t size =
        sizeof object + (object.Children().size() + object.Components().size()) * sizeof(void*);
    // The allocator needs the address where the block starts. The cast to `void*` gives the start
    // of the complete object, even if the base class lies further in.
    for (const auto& component : object.Components())
        size += malloc_usable_size(dynamic_cast<void*>(component.get()));
    return static_cast<std::int64_t>(size);
}

} // namespace sorrelwick
