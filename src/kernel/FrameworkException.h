#pragma once

#include "kernel/text/Format.h"

#include <stdexcept>

namespace sorrelwick {

/// Misuse of the framework. With arguments, the message is a format.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    FrameworkException(std::string_view format, const First& first, const Rest&... rest)
        : runtime_error(Format(format, first, rest...)) {}
};

} // namespace sorrelwick
