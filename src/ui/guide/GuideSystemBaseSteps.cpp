/*
 * Enters and undoes one step of a guide. `GuideLogic` creates the step, registers its listeners,
 * sends its events, runs its start function and then dresses the window that the row names; if
 * that window is not open yet, a later open or show event brings it to `ApplyStepTo`.
 * `ClearGuideLogic` undoes the display, the listeners and the voice, and on request calls the end
 * function last. Clearing reads the current row again, so the row must not be replaced before it.
 */
#include "kernel/event/IEventManager.h"
#include "kernel/log/Log.h"
#include "kernel/text/Ascii.h"
#include "resources/audio/IAudioManager.h"
#include "ui/guide/GuideEvents.h"
#include "ui/guide/GuideRun.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

/// Above the mask, and below the tips and hands.
constexpr int HighlightOrder = 1;

} // namespace

void GuideSystemBase::GuideLogic() {
    if (!Window())
        return;
    m_run->step = std::make_unique<Step>();
    // A sent event or the start function may already leave this step, so the reference is tested
    // again before the window and before the voice.
    const Ref step = *m_run->step;
    const Row row = m_currentGuideData;

    AddCustomClickEventListener(*step);
    GuideBehave();
    if (UIWindowBase* ui = step ? UIManager::GetUI(row->GuideWindowName) : nullptr)
        ApplyStepTo(*ui, "GuideLogic GuideBehaveByUI Exception ");
    if (step && row->HasAudio)
        PlayVoice(*step);
}

// The step subscribes before its start function runs, so an awaited event raised by that function
// counts.
void GuideSystemBase::GuideBehave() {
    SendCustomEvents();
    ReceieveCustomEvents();
    InvokeGuideStartFunction();
}

void GuideSystemBase::SendCustomEvents() {
    if (const Row row = m_currentGuideData)
        for (const std::string& entry : row->CustomEventSend)
            UIManager::EventMgr().Fire(GuideEvents::Create(entry, this));
}

void GuideSystemBase::ApplyStepTo(UIWindowBase& ui, std::string_view failurePrefix) {
    Step* step = m_run->step.get();
    if (!step || step->isApplied || ui.UIName() != m_currentGuideData->GuideWindowName)
        return;
    // Set before the work, so that a further open or show event does not apply the step twice. It
    // also stays set after a failure, and clearing then undoes what was done.
    step->isApplied = true;
    step->target = ui;
    try {
        GuideBehaveByUI(ui);
    } catch (const std::exception& failure) {
        Log::Error("{0}{1}", failurePrefix, failure.what());
    }
}

void GuideSystemBase::GuideBehaveByUI(UIWindowBase& ui) {
    const Row row = m_currentGuideData;
    for (const std::string& name : row->GuideObjectName)
        ui.SetGuideMode(name, HighlightOrder);
    for (const std::string& name : row->GuideItemName)
        ui.SetItemGuideMode(name, HighlightOrder);

    GuideWindowBase* window = Window();
    if (!window)
        return;
    window->ShowTips(row->TipDefaultContentTxt, row->TipDefaultContentPos, row->TipCustomObjectName,
                     row->TipCustomContentTxt);
    window->SetMaskAlpha(row->MaskAlpha);
    if (row->GuideObjectName.empty())
        return;
    // The target and offset lists run parallel to the hand names; a hand with an empty name still
    // takes up its index.
    for (std::size_t i = 0; i < row->TipHandAnimObjectName.size(); ++i)
        if (!row->TipHandAnimObjectName[i].empty())
            window->ShowGuideUIByObject(row->TipHandAnimObjectName[i], ui, row->TipHandAnimTargetName[i],
                                        row->TipHandAnimOffset[i], false);
}

void GuideSystemBase::PlayVoice(Step& step) {
    IAudioManager& audio = UIManager::AudioMgr();
    step.voiceId = audio.PlaySound(
        Format("Assets/Res/AssetBundle/FolderBundle/SoundGuide/guide_{0}.ogg", m_currentGuideData->Id));
    // A voice that has ended gives up its id, so that clearing the step does not stop it again.
    audio.SetStopFinish(*step.voiceId, {&step, [&step](int) { step.voiceId.reset(); }});
}

void GuideSystemBase::ClearGuideLogic(bool isClearCustomEventsAndInvokeEndFunction) {
    // The step is taken out of the run first: a listener or end function that comes back here
    // finds none and returns.
    const std::unique_ptr<Step> step = m_run ? std::move(m_run->step) : nullptr;
    if (!step)
        return;
    if (step->isApplied)
        ClearGuideBehaveByUI(step->target.Get());
    for (const Action& removeListener : step->listenerRemovals)
        removeListener();
    if (step->voiceId)
        UIManager::AudioMgr().Stop(*step->voiceId);
    ClearGuideBehave(isClearCustomEventsAndInvokeEndFunction);
}

void GuideSystemBase::ClearGuideBehaveByUI(UIWindowBase* ui) {
    if (ui)
        ui->ClearGuideModel();
    if (GuideWindowBase* window = Window()) {
        window->ClearEffect();
        window->HideAllGuideUI();
        window->ClearTips();
    }
}

void GuideSystemBase::ClearGuideBehave(bool isClearCustomEventsAndInvokeEndFunction) {
    if (!isClearCustomEventsAndInvokeEndFunction)
        return;
    ClearReceieveCustomEvents();
    InvokeGuideEndFunction();
}

void GuideSystemBase::PublishCondition(std::string_view name, Delegate<bool()> condition) {
    m_members[ascii::ToLower(name)] = std::move(condition);
}

void GuideSystemBase::PublishFunction(std::string_view name, Action function) {
    // Functions share the map with conditions by returning true, so a function named as a
    // condition runs and lets the guide pass.
    PublishCondition(name, [function] {
        function();
        return true;
    });
}

bool GuideSystemBase::Invoke(std::string_view memberName) {
    const auto found = m_members.find(ascii::ToLower(memberName));
    return found == m_members.end() || found->second();
}

// Asks about a candidate row, which need not be current; the post condition below belongs to the
// current one.
bool GuideSystemBase::GuidePreConditionOK(const GuideTableConfig& data) {
    return Invoke(data.PreConditionFuncName);
}

bool GuideSystemBase::GuidePostConditionOK() {
    return Invoke(m_currentGuideData->PostConditionFuncName);
}

void GuideSystemBase::InvokeGuideStartFunction() {
    Invoke(m_currentGuideData->StartFuncName);
}

void GuideSystemBase::InvokeGuideEndFunction() {
    Invoke(m_currentGuideData->EndFuncName);
}

} // namespace sorrelwick
