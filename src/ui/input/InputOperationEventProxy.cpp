#include "ui/input/InputOperationEventProxy.h"

#include "kernel/singleton/UniUpdater.h"
#include "ui/input/InputManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

struct Creaters {
    std::vector<std::shared_ptr<IInputOperationEventCreater>> list;
};

auto& LoadedCreaters() {
    return RunState::Get<Creaters>().list;
}

auto IsA(const std::type_info& type) {
    return [&type](const auto& creater) {
        const auto& object = *creater;
        return typeid(object) == type;
    };
}

void RunCreaters(const UpdateEventArgs&) {
    if (!IInputProxyBase::IsActive())
        return;
    for (const auto& creater : std::vector(LoadedCreaters()))
        creater->EventTriggerLogic();
}

} // namespace

void InputOperationEventProxy::Init() {
    auto& update = UniUpdater::Instance().Uni_Update;
    if (!update.Contains(&RunCreaters))
        update += &RunCreaters;
}

void InputOperationEventProxy::DispatchInputOperationEvent(const IInputOperationEventBase& event,
                                                           const std::string& eventName) {
    if (IsActive())
        InputManager::Dispatch(eventName, event);
}

void InputOperationEventProxy::Load(std::shared_ptr<IInputOperationEventCreater> creater) {
    const auto& object = *creater;
    if (std::ranges::none_of(LoadedCreaters(), IsA(typeid(object))))
        LoadedCreaters().push_back(std::move(creater));
}

void InputOperationEventProxy::UnLoad(const std::type_info& type) {
    std::erase_if(LoadedCreaters(), IsA(type));
}

} // namespace sorrelwick
