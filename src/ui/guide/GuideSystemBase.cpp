#include "ui/guide/GuideSystemBase.h"

#include "kernel/FrameworkException.h"
#include "kernel/event/IEventManager.h"
#include "kernel/log/Log.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/core/ScopeExit.h"
#include "resources/request/AssetRequest.h"
#include "resources/table/ITableConfigManager.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/guide/GuideEventArgs.h"
#include "ui/guide/GuideRun.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

GuideSystemBase::GuideSystemBase() = default;
GuideSystemBase::~GuideSystemBase() = default;

void GuideSystemBase::Init() {
    if (std::exchange(m_isInit, true))
        return;
    GetGuideRecord();
    OnInit();
}

void GuideSystemBase::Dispose() {
    if (!std::exchange(m_isInit, false))
        return;
    // Disposing leaves the step as a step change does, end function included; closing alone does not.
    if (const Ref<Run> run = m_run.get()) {
        run->isLeavingStep = true;
        Guarded([&] { ClearGuideLogic(true); });
    }
    EndGuide();
}

void GuideSystemBase::Start(int guideKey) {
    if (const Row row = guideKey == 0 ? LoadFirstGuide() : GetGuideDataByKey(guideKey); CanStartAt(row))
        StartGuide(row);
}

bool GuideSystemBase::CanStartGuide(int guideKey) {
    return guideKey >= 0 && CanStartAt(GetGuideDataByKey(guideKey));
}

bool GuideSystemBase::CanStartAt(const Row& row) {
    return row && !IsStart() && GuideStartCondition(*row) && GetGuideSwitch() && GuidePreConditionOK(*row);
}

void GuideSystemBase::StartGuide(const Row& row) {
    Init();
    m_run = std::make_unique<Run>();
    m_startGuideKey = row->Id;
    SetCurrent(row);
    // One after the other, so that the first step finds both.
    OpenWhenLoaded(
        TypeName<Guide3DMaskWindow>(),
        {this, [this](UIWindowBase*) {
             OpenWhenLoaded(GuideWindowName, {this, &GuideSystemBase::StartGuideAfterGuideWindowOpened});
         }});
}

void GuideSystemBase::OpenWhenLoaded(const std::string& uiName, const ActionOf<UIWindowBase*>& then) {
    const auto open = [uiName, then, run = Ref(*m_run)] {
        if (UIManager::GetHideUI(uiName))
            UIManager::OpenUIWindow(uiName);
        if (run)
            then(UIManager::GetUI(uiName));
    };
    if (const auto loading = UIManager::GetHideUI(uiName) ? nullptr : UIManager::CreateUIWindow(uiName))
        loading->completed += {m_run.get(), [open](AssetRequest&) { open(); }};
    else
        open();
}

void GuideSystemBase::StartGuideAfterGuideWindowOpened(UIWindowBase* window) {
    const Ref run = *m_run;
    run->window = dynamic_cast<GuideWindowBase*>(window);
    if (!run->window) {
        EndGuide();
        if (!window)
            return Log::Error("The guide ends, because {0} did not open.", GuideWindowName);
        window->Close();
        throw FrameworkException("{0} is not a GuideWindowBase.", GuideWindowName);
    }
    ListenForTriggers();
    OnStart();
    if (run && !run->step)
        GuideLogic();
}

void GuideSystemBase::SetCurrent(const Row& row) {
    m_currentGuideData = row;
    m_currentGuideKey = row->Id;
    UIManager::EventMgr().Fire<GuideStepStartEventArgs>(m_currentGuideKey);
}

bool GuideSystemBase::CanLeave() const {
    return m_run && !m_run->isLeavingStep;
}

void GuideSystemBase::NextGuide() {
    if (!CanLeave())
        return;
    if (const Row next = GetNextGuideData(*m_currentGuideData); !next || GuidePreConditionOK(*next))
        LeaveFor(next, true);
}

void GuideSystemBase::NextGoToGuide(int guideId, bool isClearCustomEventsAndInvokeEndFunction) {
    LeaveFor(GetGuideDataByKey(guideId), isClearCustomEventsAndInvokeEndFunction);
}

void GuideSystemBase::LeaveFor(const Row& row, bool isClearCustomEventsAndInvokeEndFunction) {
    if (!CanLeave())
        return;
    const Row left = m_currentGuideData;
    if (left->StartPoint)
        m_startGuideKey = left->Id;
    if (left->EndPoint) {
        const Row successor = GetNextGuideData(*left);
        SaveGuideRecord(m_startGuideKey, (successor ? successor : left)->Id);
    }

    const Ref run = *m_run;
    {
        run->isLeavingStep = true;
        const ScopeExit done = [&] {
            if (run)
                run->isLeavingStep = false;
        };
        ClearGuideLogic(isClearCustomEventsAndInvokeEndFunction);
        OnEndGuide();
    }
    if (!run)
        return;
    if (GuideEndCondition() || !row)
        return EndGuide();

    SetCurrent(row);
    // Before the step's start function, which may go on to save a later row.
    if (row->StartPoint)
        SaveGuideRecord(m_startGuideKey, row->Id);
    GuideLogic();
}

void GuideSystemBase::EndGuide() {
    CloseGuide();
    OnCloseGuide();
}

void GuideSystemBase::CloseGuide() {
    const Ref<Run> run = m_run.get();
    if (!run)
        return;
    run->isLeavingStep = true;
    // What the step set up ends with the guide, but its end function is for leaving the step.
    Guarded([&] {
        ClearReceieveCustomEvents();
        ClearGuideLogic(false);
    });
    if (!run)
        return;
    const Ref<GuideWindowBase> window = run->window;
    m_run.reset();
    CloseGuideWindow(window.Get());
    UIManager::CloseIfOpen<Guide3DMaskWindow>();
}

void GuideSystemBase::CloseGuideWindow(GuideWindowBase* window) {
    if (window)
        window->Close();
}

GuideWindowBase* GuideSystemBase::Window() const {
    return m_run ? m_run->window.Get() : nullptr;
}

GuideSystemBase::Row GuideSystemBase::LoadFirstGuide() {
    if (m_currentGuideKey != 0)
        return UIManager::TableConfigMgr().Get<GuideTableConfig>(m_currentGuideKey);
    Row first = GetGuideDataByKey(0);
    if (!first) {
        Dispose();
        Log::Error("LoadFirstGuide :新手引导无记录！");
    }
    return first;
}

GuideSystemBase::Row GuideSystemBase::GetNextGuideData(const GuideTableConfig& data) {
    return GetGuideDataByKey(data.NextGuide == GuideTableConfig::FollowingRow ? data.Id + 1 : data.NextGuide);
}

GuideSystemBase::Row GuideSystemBase::GetGuideDataByKey(int key) {
    return UIManager::TableConfigMgr().TryGet<GuideTableConfig>(key);
}

bool GuideSystemBase::GuideStartCondition(const GuideTableConfig& data) {
    return data.StartPoint;
}

bool GuideSystemBase::GuideEndCondition() {
    return m_currentGuideData->EndPoint;
}

bool GuideSystemBase::GetGuideSwitch() {
    return FileBasedPrefs::GetBool(GuideSwitchName, true);
}

void GuideSystemBase::GetGuideRecord() {
    m_currentGuideKey = FileBasedPrefs::GetInt(GuideCurrentKeyName);
}

void GuideSystemBase::SaveGuideRecord(int startKey, int currentKey) {
    FileBasedPrefs::SetBool(Format("guideStartKey:{0}", startKey), true);
    FileBasedPrefs::SetInt(GuideCurrentKeyName, currentKey);
    FileBasedPrefs::ManualySave();
}

} // namespace sorrelwick
