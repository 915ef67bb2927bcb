#pragma once

#include "kernel/singleton/Singleton.h"

#include <vector>

namespace sorrelwick {

/// Base of a marker that the subclasses of `Marked` can be registered under.
template <class Marked>
struct BaseAttribute {
    using Base = Marked;
};

/// The registry of marked classes, through which the framework makes the game's records and tables without
/// knowing them.
///
///     AttributeManager::Instance().Add<AppDataAttribute, CoreDataController, AdDataController>();
class AttributeManager final : public Singleton<AttributeManager> {
public:
    struct MarkedClass {
        const std::type_info* type;
        /// Returns a new object, as a pointer to its attribute's `Base`.
        void* (*create)();

        bool operator==(const MarkedClass& other) const { return *type == *other.type; }
    };

    AttributeManager();
    ~AttributeManager() override;

    /// A class that is registered already keeps its place.
    template <class Attribute, std::derived_from<typename Attribute::Base>... Classes>
    void Add() {
        (Add(typeid(Attribute), {&typeid(Classes), &Create<typename Attribute::Base, Classes>}), ...);
    }

    /// In the order they were added.
    std::vector<MarkedClass> GetTypes(const std::type_info& attribute) const;

    /// One new object of each class under the attribute.
    template <class Attribute, class Base = typename Attribute::Base>
    std::vector<std::unique_ptr<Base>> CreateAll() const {
        std::vector<std::unique_ptr<Base>> objects;
        for (const MarkedClass& marked : GetTypes(typeid(Attribute)))
            objects.push_back(std::unique_ptr<Base>(static_cast<Base*>(marked.create())));
        return objects;
    }

private:
    struct Types;

    template <class Base, class Class>
    static void* Create() {
        return static_cast<Base*>(new Class());
    }

    void Add(const std::type_info& attribute, MarkedClass marked);

    std::unique_ptr<Types> m_types;
};

} // namespace sorrelwick
