#pragma once

#include "kernel/log/Log.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sorrelwick {

/// Components that a template hands to code by number.
///
/// Template key: `components`, a list such as `[{"node": "Btn_Ok", "type": "Button"}]`.
class ComponentAutoBindTool final : public Component {
public:
    /// Logs an error and gives null for a wrong index or type.
    template <class T>
    T* GetBindComponent(int index) const {
        if (index < 0 || index >= std::ssize(m_bindComs)) {
            Log::Error("索引无效");
            return nullptr;
        }
        T* component = dynamic_cast<T*>(m_bindComs[index].Get());
        if (!component)
            Log::Error("类型无效");
        return component;
    }

    void Configure(const Properties& properties) override;

private:
    std::vector<Ref<Component>> m_bindComs;
};

} // namespace sorrelwick
