#pragma once

#include <string>
#include <typeinfo>

namespace sorrelwick {

/// A class's name without its namespaces, such as "Button".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace sorrelwick
