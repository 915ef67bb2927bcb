#pragma once

#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace sorrelwick {

/// The components that templates may name. The platform's own are always there; each upper layer adds its
/// classes once in every run.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Registers each class under its own name.
    template <class... Classes>
    static void Register() {
        (RegisterAs<Classes>(TypeName<Classes>()), ...);
    }

    /// For an alias, or a class whose name is taken. A name that is registered again gets the new class.
    template <class T>
    static void RegisterAs(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Component>(new T()); });
    }

    static void Add(std::string name, Factory factory);
    /// Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace sorrelwick
