#pragma once

#include "resources/gametables/GuideTableConfig.h"
#include "ui/guide/GuideSystemBase.h"
#include "ui/guide/GuideWindowBase.h"

namespace sorrelwick {

/// What entering a step has set up, so that leaving it undoes exactly that. A row's own functions may leave
/// the step or end the guide, so whoever calls them holds a `Ref` to see whether it is still there.
struct GuideSystemBase::Step : Trackable {
    bool isApplied = false;
    Ref<UIWindowBase> target;
    std::vector<Action> listenerRemovals;
    /// While the clip plays: afterwards the id may be another sound's.
    std::optional<int> voiceId;
};

/// One guide, from its start to its close. It owns the guide's loads and listeners, which so end with it.
struct GuideSystemBase::Run : Trackable {
    /// Null while it is loading.
    Ref<GuideWindowBase> window;
    /// Null while no step is entered.
    std::unique_ptr<Step> step;
    bool isLeavingStep = false;
    EventHandler onAwaitedEvent;
};

} // namespace sorrelwick
