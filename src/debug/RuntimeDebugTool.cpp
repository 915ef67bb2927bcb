#include "debug/RuntimeDebugTool.h"

#include "platform/core/RunState.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

RuntimeDebugTool* RuntimeDebugTool::Instance() {
    auto& instance = RunState::Get<Ref<RuntimeDebugTool>>();
    if (!instance)
        instance = SceneObject::Create("RuntimeDebugTool").AddComponent<RuntimeDebugTool>();
    return instance.Get();
}

} // namespace sorrelwick
