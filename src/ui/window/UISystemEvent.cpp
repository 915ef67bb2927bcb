/*
 * Keeps callbacks for window events and calls them. `Registry` holds two sets in the run's state:
 * one for windows of any name, one keyed by window name, each mapping a `UIEvent` to a signal.
 * Registering adds to a signal and removing takes away from it; `Dispatch` raises the event in the
 * general set first and then in the set of the window's own name.
 */
#include "ui/window/UISystemEvent.h"

#include "kernel/log/Log.h"
#include "platform/core/RunState.h"
#include "platform/core/Signal.h"
#include "ui/window/UIWindowBase.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <map>

namespace sorrelwick {

// An enumerator missing from this list has no name to look up, so `NameOf` would log its fallback
// text.
BOOST_DESCRIBE_ENUM(UIEvent, OnOpen, OnOpened, OnClose, OnClosed, OnHide, OnShow, OnInit, OnDestroy,
                    OnRefresh, OnStartEnterAnim, OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim)

namespace {

using Listeners = std::map<UIEvent, Signal<UIWindowBase&, const UIParams&>>;

struct WindowListeners {
    Listeners ofAll;
    std::map<std::string, Listeners> byName;
};

WindowListeners& Registry() {
    return RunState::Get<WindowListeners>();
}

const char* NameOf(UIEvent event) {
    return boost::describe::enum_to_string(event, "");
}

/// False when nothing was ever registered for the event.
bool Remove(Listeners& listeners, UIEvent event, const UICallBack& callBack) {
    const auto found = listeners.find(event);
    if (found != listeners.end())
        found->second -= callBack;
    return found != listeners.end();
}

// A `std::map` keeps its elements in place, so a listener that registers for another event or name
// does not move the signal being raised.
void Raise(const Listeners& listeners, UIEvent event, UIWindowBase& ui, const UIParams& objs) {
    if (const auto found = listeners.find(event); found != listeners.end())
        found->second(ui, objs);
}

} // namespace

void UISystemEvent::RegisterEvent(const std::string& uiName, UIEvent event, UICallBack callBack) {
    Registry().byName[uiName][event] += std::move(callBack);
}

// The error depends on the event alone: once a callback was registered for this name and event,
// removing a different one logs nothing here.
void UISystemEvent::RemoveEvent(const std::string& uiName, UIEvent event, const UICallBack& callBack) {
    if (!Remove(Registry().byName[uiName], event, callBack))
        Log::Error("RemoveEvent 不存在的事件！ UIName {0} UIEvent {1}", uiName, NameOf(event));
}

void UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callBack) {
    Registry().ofAll[event] += std::move(callBack);
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, const UICallBack& callBack) {
    if (!Remove(Registry().ofAll, event, callBack))
        Log::Error("RemoveAllUIEvent don't exits: {0}", NameOf(event));
}

void UISystemEvent::Dispatch(UIWindowBase* ui, UIEvent event, const UIParams& objs) {
    if (!ui) {
        Log::Error("Dispatch l_UI is null!");
        return;
    }
    Raise(Registry().ofAll, event, *ui, objs);
    Raise(Registry().byName[ui->Name()], event, *ui, objs);
}

} // namespace sorrelwick
