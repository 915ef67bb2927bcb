#pragma once

#include <stdexcept>

namespace sorrelwick {

/// A mistake in a template or a theme, as "file:line: place: problem".
class TemplateError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace sorrelwick
