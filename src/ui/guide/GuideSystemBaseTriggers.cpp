/*
 * Decides when a running guide moves on. Clicks, updates, awaited events, long presses and outside
 * calls each check the row's settings or their own filter, and most then ask the post condition
 * before `NextGuide`. Listeners for the whole guide are registered with the run as their owner,
 * while custom input listeners belong to a step and are removed when it is cleared. Window events
 * do not advance the guide but apply a step whose window came late. Hand events are handled apart
 * from the steps.
 */
#include "kernel/event/IEventManager.h"
#include "kernel/log/Log.h"
#include "kernel/singleton/UniUpdater.h"
#include "kernel/text/Split.h"
#include "ui/guide/GuideEventArgs.h"
#include "ui/guide/GuideEvents.h"
#include "ui/guide/GuideRun.h"
#include "ui/input/InputManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UISystemEvent.h"

#include <algorithm>

namespace sorrelwick {

namespace {

// Without a dot, `rfind` gives npos, and adding 1 wraps to 0, so the whole text is returned.
// "Root.Panel.Btn" gives "Btn".
std::string LastSegment(const std::string& path) {
    return path.substr(path.rfind('.') + 1);
}

/// The key of a control's events of the class with that name; empty when it is none of these.
template <class... Events>
std::string EventKeyAmong(std::string_view className, std::string_view uiKey, std::string_view control) {
    // At most one class name matches, so the sum is that class's key and empty strings.
    return ((className == TypeName<Events>() ? Events::GetEventKey(uiKey, control) : "") + ...);
}

// Checks the present state first, so asking twice for the same state changes nothing.
template <EventType Event>
void SetSubscribed(const EventHandlerOf<Event>& handler, bool isSubscribed) {
    IEventManager& bus = UIManager::EventMgr();
    if (bus.Check<Event>(handler) != isSubscribed)
        isSubscribed ? bus.Subscribe<Event>(handler) : bus.Unsubscribe<Event>(handler);
}

} // namespace

void GuideSystemBase::ListenForTriggers() {
    Run* run = m_run.get();
    // Kept in the run because subscribing, checking and unsubscribing must all name the same
    // handler.
    run->onAwaitedEvent = {run, [this](const AppEventArgs& e) { EventsReceievedToCheckCanGoNext(e); }};
    InputManager::AddAllEventListener<InputUIOnClickEvent>(
        {run, [this](const InputUIOnClickEvent& e) { ReceviceClickEvent(e); }});
    UniUpdater::Instance().Uni_Update += {run, [this](const UpdateEventArgs&) { Update(); }};

    // Open and show may both come for one window; `ApplyStepTo` ignores the second, and windows of
    // other names. The prefix is captured as a view, so it has to be a literal or outlive the
    // handler.
    const auto applyLate = [this, run](std::string_view failurePrefix) -> UICallBack {
        return {run, [=, this](UIWindowBase& ui, const UIParams&) { ApplyStepTo(ui, failurePrefix); }};
    };
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpened, applyLate("ReceviceUIOpenEvent exception -> "));
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnShow, applyLate("ReceviceUIShowEvent exception -> "));
}

void GuideSystemBase::Next() {
    if (IsStart() && m_currentGuideData->CallToNext && GuideCallFilter() && GuidePostConditionOK())
        NextGuide();
}

void GuideSystemBase::NextTo(int guideId, bool isClearCustomEventsAndInvokeEndFunction) {
    // Unlike `Next`, this jump does not ask the post condition.
    if (IsStart() && m_currentGuideData->CallToNext && GuideCallFilter())
        NextGoToGuide(guideId, isClearCustomEventsAndInvokeEndFunction);
}

void GuideSystemBase::Update() {
    if (m_currentGuideData->ConditionToNextKey && GuideConditionFilter() && GuidePostConditionOK())
        NextGuide();
}

void GuideSystemBase::ReceviceClickEvent(const IInputEventBase& e) {
    const Row row = m_currentGuideData;
    // The condition is asked at each click, before the row's click settings, so it must bear being
    // called for clicks that lead nowhere.
    if (GuidePostConditionOK() &&
        ((row->ClickHighlightObjectToNext && GuideClickFilter(e)) || row->ClickWhateverToNext))
        NextGuide();
}

// Looks for pieces of the row's paths in the event key. The object "Root.Btn_ok" is sought as
// ".Btn_ok.", so "Btn_ok2" does not match; the item "List.Cell[3]" is sought as "Cell", without
// its index. An empty list sets no limit, but when both are filled, each needs a match.
bool GuideSystemBase::GuideClickFilter(const IInputEventBase& e) {
    const Row row = m_currentGuideData;
    const auto keyHolds = [&](const std::string& text) {
        return e.EventKey().find(text) != std::string::npos;
    };
    const auto isObject = [&](const std::string& path) { return keyHolds('.' + LastSegment(path) + '.'); };
    const auto isItem = [&](const std::string& path) {
        return keyHolds(Split(LastSegment(path), '[').front());
    };
    return row && keyHolds(row->GuideWindowName) &&
           (row->GuideObjectName.empty() || std::ranges::any_of(row->GuideObjectName, isObject)) &&
           (row->GuideItemName.empty() || std::ranges::any_of(row->GuideItemName, isItem));
}

// The window must be open by now, since its event key goes into the listener's key. An entry reads
// "class,control", where the class may carry a dotted prefix; a malformed one is logged and
// skipped.
void GuideSystemBase::AddCustomClickEventListener(Step& step) {
    const UIWindowBase* ui = UIManager::GetUI(m_currentGuideData->GuideWindowName);
    if (!ui)
        return;
    const IInputDispatcher::Handler handler{this, &GuideSystemBase::ReceviceCustomClickEvent};
    for (const std::string& entry : m_currentGuideData->CustomClickEventToNext) {
        const std::vector<std::string> parts = Split(entry, ',');
        const std::string className = LastSegment(parts.front());
        const std::string key =
            EventKeyAmong<InputUIOnClickEvent, InputUILongPressEvent, InputUIOnBeginDragEvent,
                          InputUIOnDragEvent, InputUIOnEndDragEvent, InputUIOnScrollEvent>(
                className, ui->UIEventKey(), parts.back());
        if (parts.size() != 2 || key.empty()) {
            Log::Error("CustomClickEventToNext wrong in guide {0}: ->{1}<-", m_currentGuideKey, entry);
            continue;
        }
        InputManager::AddListener(className, key, handler);
        step.listenerRemovals.push_back([=] { InputManager::RemoveListener(className, key, handler); });
    }
}

void GuideSystemBase::ReceviceCustomClickEvent(const IInputEventBase& e) {
    const auto* press = dynamic_cast<const InputUILongPressEvent*>(&e);
    // Other input classes, and long press events of another type, end here without effect unless a
    // derived system overrides this.
    if (press && press->m_type == InputUIEventType::LongPress && IsStart() && GuideClickFilter(e) &&
        GuidePostConditionOK())
        NextGuide();
}

void GuideSystemBase::ReceieveCustomEvents() {
    if (!Window())
        return;
    for (const std::string& name : m_currentGuideData->CustomEventReceivedToNext)
        if (const auto id = GuideEvents::IdOf(name))
            UIManager::EventMgr().Subscribe(*id, m_run->onAwaitedEvent);
}

void GuideSystemBase::ClearReceieveCustomEvents() {
    if (!IsStart())
        return;
    IEventManager& bus = UIManager::EventMgr();
    for (const std::string& name : m_currentGuideData->CustomEventReceivedToNext)
        if (const auto id = GuideEvents::IdOf(name); id && bus.Check(*id, m_run->onAwaitedEvent))
            bus.Unsubscribe(*id, m_run->onAwaitedEvent);
}

void GuideSystemBase::EventsReceievedToCheckCanGoNext(const AppEventArgs& e) {
    // Copied before the condition is asked, so that the condition can read it through
    // `ReceivedEvent`.
    m_receivedEvent = GuideEvents::Copy(e);
    if (IsStart() && GuideEventReceiveFilter() && GuidePostConditionOK())
        NextGuide();
}

void GuideSystemBase::ListenForHands(bool isListening) {
    SetSubscribed<ShowGuideHandEventArgs>({this, &GuideSystemBase::OnShowGuideHand}, isListening);
    SetSubscribed<HideGuideHandEventArgs>({this, &GuideSystemBase::OnHideGuideHand}, isListening);
}

void GuideSystemBase::OnShowGuideHand(const ShowGuideHandEventArgs& e) {
    if (UIWindowBase* ui = Window() ? UIManager::GetUI(e.targetUIWindowName) : nullptr)
        Window()->ShowGuideUIByObject(e.handAnimGameobjectName, *ui, e.targetGameobjectInUIWindow, e.offset,
                                      false);
}

void GuideSystemBase::OnHideGuideHand(const HideGuideHandEventArgs& e) {
    if (Window())
        Window()->HideGuideUI(e.handAnimGameobjectName);
}

} // namespace sorrelwick
