/*
 * Creates pool groups on demand and places their scene objects beside the default group.
 */
#include "app/components/GameObjectPoolComponent.h"

#include "platform/pool/PoolGroup.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

void GameObjectPoolComponent::Init(SceneObject& parent) {
    Module().Init(SceneObject::Create("DefaultGroup", &parent));
}

PoolGroup& GameObjectPoolComponent::AutoInitNewPoolGroup(std::string_view name) {
    if (PoolGroup* group = GetPoolByName(name))
        return *group;

    // A scene object that already has the name becomes the owner. Otherwise one is made under the
    // default group's parent, or with no parent when there is no default root yet.
    SceneObject* owner = SceneObject::Find(name);
    if (!owner) {
        const SceneObject* defaultRoot = Module().GetDefaultRootTransform();
        owner = &SceneObject::Create(std::string(name), defaultRoot ? defaultRoot->Parent() : nullptr);
    }
    return Module().CreatePoolGroup(std::string(name), owner);
}

PoolGroup* GameObjectPoolComponent::GetPoolByName(std::string_view name) const {
    return Module().GetWholeGroups().Find(name);
}

} // namespace sorrelwick
