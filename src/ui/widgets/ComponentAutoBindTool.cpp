#include "ui/widgets/ComponentAutoBindTool.h"

#include "platform/core/TypeName.h"
#include "platform/template/Properties.h"

namespace sorrelwick {

namespace {

struct Binding {
    Component* component = nullptr;

    void Configure(const Properties& properties) {
        Ref<SceneObject> node;
        std::string type;
        properties.Require("node", node);
        properties.Require("type", type);
        for (const auto& owned : node->Components())
            if (Component& candidate = *owned; !component && TypeName(typeid(candidate)) == type)
                component = &candidate;
        if (!component)
            properties.Fail(Format("{0} has no {1}", node->Name(), type));
    }
};

} // namespace

void ComponentAutoBindTool::Configure(const Properties& properties) {
    for (const Binding& binding : properties.Get<std::vector<Binding>>("components"))
        m_bindComs.emplace_back(binding.component);
}

} // namespace sorrelwick
