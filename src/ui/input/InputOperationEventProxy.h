#pragma once

#include "ui/input/IInputProxyBase.h"
#include "ui/input/InputEvents.h"

namespace sorrelwick {

/// Looks, once in every frame, for input that belongs to no control, and dispatches what it finds.
class IInputOperationEventCreater {
public:
    virtual ~IInputOperationEventCreater() = default;

    virtual void EventTriggerLogic() = 0;
};

/// Runs the creators of operation events.
class InputOperationEventProxy : public IInputProxyBase {
public:
    static void Init();

    /// There is at most one creator of a class.
    template <class Creater>
    static void LoadEventCreater() {
        Load(std::make_shared<Creater>());
    }
    template <class Creater>
    static void UnLoadEventCreater() {
        UnLoad(typeid(Creater));
    }

    static void DispatchInputOperationEvent(const IInputOperationEventBase& event,
                                            const std::string& eventName);

private:
    static void Load(std::shared_ptr<IInputOperationEventCreater> creater);
    static void UnLoad(const std::type_info& type);
};

} // namespace sorrelwick
