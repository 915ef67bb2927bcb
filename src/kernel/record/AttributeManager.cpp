/*
 * Stores the marked classes under the type of their attribute, in a map whose type stays private
 * to this source.
 */
#include "kernel/record/AttributeManager.h"

#include "kernel/container/UnOrderMultiMap.h"

#include <typeindex>

namespace sorrelwick {

struct AttributeManager::Types : UnOrderMultiMap<std::type_index, MarkedClass> {};

AttributeManager::AttributeManager() : m_types(std::make_unique<Types>()) {}

AttributeManager::~AttributeManager() = default;

std::vector<AttributeManager::MarkedClass> AttributeManager::GetTypes(const std::type_info& attribute) const {
    return m_types->GetAll(attribute);
}

void AttributeManager::Add(const std::type_info& attribute, MarkedClass marked) {
    // Equality looks at `type` alone, so a repeat with another `create` is dropped too.
    if (!m_types->Contains(attribute, marked))
        m_types->Add(attribute, marked);
}

} // namespace sorrelwick
