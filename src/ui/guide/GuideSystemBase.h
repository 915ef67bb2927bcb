#pragma once

#include "kernel/event/AppEventArgs.h"
#include "resources/table/ITableConfig.h"

#include <any>
#include <map>

namespace sorrelwick {

class GuideWindowBase;
class IInputEventBase;
class UIWindowBase;
struct GuideTableConfig;
struct HideGuideHandEventArgs;
struct ShowGuideHandEventArgs;

/// Runs a tutorial from the rows of the guide table. Each step raises controls above a mask, shows tips and
/// hands, and waits for what its row names: a click, a long press, an event, a condition or a call.
///
/// A game derives one system, which publishes the conditions and functions that its rows name and registers
/// their events with `GuideEvents`.
class GuideSystemBase : public Trackable {
public:
    using Row = RowPtr<GuideTableConfig>;

    static constexpr const char* GuideWindowName = "GuideWindow";
    /// Keys of the save file: whether guides may start, and the row to resume at.
    static constexpr const char* GuideSwitchName = "GuideSwitch";
    static constexpr const char* GuideCurrentKeyName = "CurrentGuide";

    GuideSystemBase();
    virtual ~GuideSystemBase();

    /// Starts at that row, unless a guide runs or the row's conditions refuse. 0 resumes: at the last step of
    /// this run of the game, else at the saved one, else at row 0.
    void Start(int guideKey);
    /// Here 0 is just row 0.
    bool CanStartGuide(int guideKey);
    bool IsStart() const { return m_run != nullptr; }

    /// These two work on rows with `CallToNext`. Without the flag, the step's end function is not called and
    /// its events stay subscribed.
    void Next();
    void NextTo(int guideId, bool isClearCustomEventsAndInvokeEndFunction);
    /// Jumps, whatever the row says.
    virtual void ForbidGoToSomeGuide(int guideId) { NextGoToGuide(guideId, true); }

    /// Leaves the step, end function included, and ends the guide; the next start reads the saved progress
    /// and listens for hand events again.
    void Dispose();

    /// Each may veto one kind of trigger.
    virtual bool GuideEventReceiveFilter() { return true; }
    virtual bool GuideConditionFilter() { return true; }
    virtual bool GuideCallFilter() { return true; }
    /// Whether the event is of one of the step's raised controls.
    virtual bool GuideClickFilter(const IInputEventBase& e);

    virtual void SendCustomEvents();
    virtual void ReceieveCustomEvents();
    virtual void ClearReceieveCustomEvents();
    virtual void EventsReceievedToCheckCanGoNext(const AppEventArgs& e);

protected:
    /// Lets rows name a member, in any letter case. A name that is not published does nothing, and holds.
    void PublishCondition(std::string_view name, Delegate<bool()> condition);
    void PublishFunction(std::string_view name, Action function);

    /// Reads the saved progress, once.
    void Init();
    /// These leave the step without asking any trigger. While it is being left they do nothing.
    void NextGuide();
    void NextGoToGuide(int guideId, bool isClearCustomEventsAndInvokeEndFunction);
    /// These close the guide's windows and undo the step without calling its end function.
    void EndGuide();
    void CloseGuide();
    /// Undoes the step, if it has been entered and not yet undone.
    void ClearGuideLogic(bool isClearCustomEventsAndInvokeEndFunction);

    Row LoadFirstGuide();
    static bool GetGuideSwitch();
    static Row GetNextGuideData(const GuideTableConfig& data);
    static Row GetGuideDataByKey(int key);
    /// It stays after the guide has closed.
    const Row& CurrentGuideData() const { return m_currentGuideData; }
    /// The latest awaited event, for conditions to look into; null when that was of another class.
    template <EventType Event>
    const Event* ReceivedEvent() const {
        return std::any_cast<Event>(&m_receivedEvent);
    }

    /// Hand events are heard from here to the first close: a guide started again before `Dispose` shows only
    /// the hands that its rows name.
    virtual void OnInit() { ListenForHands(true); }
    /// The guide window is open, and the first step is about to be entered.
    virtual void OnStart() {}
    /// After each step.
    virtual void OnEndGuide() {}
    virtual void OnCloseGuide() { ListenForHands(false); }

    virtual bool GuideStartCondition(const GuideTableConfig& data);
    virtual bool GuideEndCondition();
    virtual bool GuidePreConditionOK(const GuideTableConfig& data);
    virtual bool GuidePostConditionOK();
    virtual void InvokeGuideStartFunction();
    virtual void InvokeGuideEndFunction();

    virtual void GuideBehave();
    virtual void GuideBehaveByUI(UIWindowBase& ui);
    virtual void ClearGuideBehave(bool isClearCustomEventsAndInvokeEndFunction);
    /// The window is null when it has been destroyed since.
    virtual void ClearGuideBehaveByUI(UIWindowBase* ui);
    virtual void ReceviceCustomClickEvent(const IInputEventBase& e);
    virtual void CloseGuideWindow(GuideWindowBase* window);

    virtual void GetGuideRecord();
    virtual void SaveGuideRecord(int startKey, int currentKey);

private:
    struct Run;
    struct Step;

    bool CanStartAt(const Row& row);
    void StartGuide(const Row& row);
    void OpenWhenLoaded(const std::string& uiName, const ActionOf<UIWindowBase*>& then);
    void StartGuideAfterGuideWindowOpened(UIWindowBase* window);
    void SetCurrent(const Row& row);
    bool CanLeave() const;
    void LeaveFor(const Row& row, bool isClearCustomEventsAndInvokeEndFunction);

    void GuideLogic();
    void ApplyStepTo(UIWindowBase& ui, std::string_view failurePrefix);
    void PlayVoice(Step& step);
    bool Invoke(std::string_view memberName);

    void ListenForTriggers();
    void AddCustomClickEventListener(Step& step);
    void ReceviceClickEvent(const IInputEventBase& e);
    void Update();
    void ListenForHands(bool isListening);
    void OnShowGuideHand(const ShowGuideHandEventArgs& e);
    void OnHideGuideHand(const HideGuideHandEventArgs& e);
    GuideWindowBase* Window() const;

    /// By their names in lower case.
    std::map<std::string, Delegate<bool()>> m_members;
    bool m_isInit = false;
    Row m_currentGuideData;
    int m_currentGuideKey = 0;
    int m_startGuideKey = 0;
    std::any m_receivedEvent;
    std::unique_ptr<Run> m_run;
};

} // namespace sorrelwick
