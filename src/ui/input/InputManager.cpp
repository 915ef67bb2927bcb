#include "ui/input/InputManager.h"

#include "kernel/FrameworkException.h"
#include "platform/core/RunState.h"
#include "ui/input/InputOperationEventProxy.h"

namespace sorrelwick {

namespace {

struct InputBus {
    std::map<std::string, std::shared_ptr<IInputDispatcher>> dispatchers;
    InputEventCallBack onEveryEvent;
};

InputBus& Bus() {
    return RunState::Get<InputBus>();
}

} // namespace

void InputManager::Init() {
    InputOperationEventProxy::Init();
}

void InputManager::Dispatch(const std::string& name, const IInputEventBase& event) {
    GetDispatcher(name);
    // A handler may remove the dispatcher that calls it.
    const auto keptAlive = Bus().dispatchers.at(name);
    keptAlive->Dispatch(event);
}

void InputManager::AddListener(const std::string& name, const std::string& eventKey,
                               const IInputDispatcher::Handler& handler) {
    GetDispatcher(name).AddListener(eventKey, handler);
}

void InputManager::RemoveListener(const std::string& name, const std::string& eventKey,
                                  const IInputDispatcher::Handler& handler) {
    GetDispatcher(name).RemoveListener(eventKey, handler);
}

void InputManager::AddAllEventListener(const std::string& name, InputEventCallBack callBack) {
    GetDispatcher(name).onAllEventDispatch += std::move(callBack);
}

void InputManager::RemoveAllEventListener(const std::string& name, const InputEventCallBack& callBack) {
    GetDispatcher(name).onAllEventDispatch -= callBack;
}

IInputDispatcher& InputManager::GetDispatcher(const std::string& name) {
    const auto found = Bus().dispatchers.find(name);
    return found != Bus().dispatchers.end() ? *found->second : LoadDispatcher(name);
}

template <class... Events>
InputManager::Factory InputManager::FactoryAmong(const std::string& name) {
    for (const auto& [known, make] :
         {std::pair<std::string_view, Factory>(NameOf<Events>(), &Make<Events>)...})
        if (known == name)
            return make;
    return nullptr;
}

IInputDispatcher& InputManager::LoadDispatcher(const std::string& name) {
    if (Bus().dispatchers.contains(name))
        throw FrameworkException("{0} Dispatcher has exist!", name);
    if (name == "IInputDispatcher" || name == "InputDispatcher")
        throw FrameworkException("{0} is not IInputDispatcher subclass!", name);
    const Factory make =
        FactoryAmong<InputUIOnClickEvent, InputUILongPressEvent, InputUIOnBeginDragEvent, InputUIOnDragEvent,
                     InputUIOnEndDragEvent, InputUIOnMouseEvent, InputUIOnScrollEvent>(name);
    if (!make)
        throw FrameworkException("{0} is not dont have class!", name);
    return GetOrMake(name, make);
}

void InputManager::RemoveDispatcher(const std::string& name) {
    Bus().dispatchers.erase(name);
}

InputEventCallBack& InputManager::OnEveryEventDispatch() {
    return Bus().onEveryEvent;
}

IInputDispatcher& InputManager::GetOrMake(const std::string& name, Factory make) {
    auto& dispatcher = Bus().dispatchers[name];
    if (!dispatcher) {
        dispatcher.reset(make());
        dispatcher->onAllEventDispatch += Bus().onEveryEvent;
    }
    return *dispatcher;
}

} // namespace sorrelwick
