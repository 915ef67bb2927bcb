#pragma once

#include "kernel/log/Log.h"

namespace sorrelwick {

/// The log's output stage: it applies the filter and writes to the console.
class DefaultLogHelper {
public:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace sorrelwick
