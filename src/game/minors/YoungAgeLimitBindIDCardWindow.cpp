/*
 * Leads the player from a notice to the input form and on to a verdict panel. `m_isInGame` decides
 * whether the window can be closed at all. As the play gate's form it cannot, and the action given
 * at opening carries the player on after a passed check. The verdict comes either from the check
 * button here or from outside through `CheckSuccess` and `CheckFail`.
 */
#include "game/minors/YoungAgeLimitBindIDCardWindow.h"

#include "app/AppBoot.h"
#include "game/minors/YoungAgeMgr.h"
#include "kernel/event/IEventManager.h"
#include "kernel/timer/ITimerManager.h"
#include "net/NetEvents.h"
#include "platform/widgets/InputField.h"

namespace sorrelwick {
namespace {

constexpr float HintSeconds = 1;

} // namespace

void YoungAgeLimitBindIDCardWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    m_isInGame = OpenParam<bool>(0);
    m_onNextStep = OpenParam<Action>(1, {});

    // The children keep their state from the last use, so each opening goes back to the notice and
    // clears verdicts and inputs.
    ShowForm(false);
    for (const auto leftOver : {"Go_NotInput", "Go_RightResult", "Go_WrongResult"})
        SetActive(leftOver, false);
    SetInputText("Input_Name", "");
    SetInputText("Input_ID", "");
    SetActive("Btn_Close", m_isInGame);

    AddOnClickListener("Btn_OpenNameInput", {this, [this] { ShowForm(true); }});
    AddOnClickListener("Btn_Check", {this, &YoungAgeLimitBindIDCardWindow::On_Btn_Check_Clicked});
    AddOnClickListener("Btn_WrongBack", {this, [this] { SetActive("Go_WrongResult", false); }});
    AddOnClickListener("Btn_CheckDone", {this, &YoungAgeLimitBindIDCardWindow::On_Btn_CheckDone_Clicked});
    AddOnClickListener("Btn_Close", {this, &YoungAgeLimitBindIDCardWindow::CloseSelfWinodw});
}

bool YoungAgeLimitBindIDCardWindow::OnEscapeActive() {
    // In the play gate this call does nothing, so the key leaves the form up.
    CloseSelfWinodw();
    return true;
}

void YoungAgeLimitBindIDCardWindow::ShowForm(bool isShown) {
    SetActive("Go_RealNameNotice", !isShown);
    SetActive("Go_RealNameInput", isShown);
}

void YoungAgeLimitBindIDCardWindow::On_Btn_Check_Clicked() {
    const std::string& id = GetInputField("Input_ID").GetText();
    if (id.empty() || GetInputField("Input_Name").GetText().empty()) {
        SetActive("Go_NotInput", true);
        // The button stays locked for as long as the hint shows, so a second press cannot start
        // another timer that overlaps the first.
        AppBoot::Timer().Post2Scale({this, [this] { SetActive("Go_NotInput", false); }}, HintSeconds);
        BtnCanClickControl(GetButton("Btn_Check"), HintSeconds);
    } else if (!YoungAgeMgr::IsIdCardValidOffline(id)) {
        SetActive("Go_WrongResult", true);
    } else {
        SetActive("Go_RightResult", true);
        // Only the fact that the form was passed is saved. The user-info event is then fired from
        // here with a success state, so its listeners react without a request being made.
        YoungAgeMgr::RecordIdCardBound();
        AppBoot::Event().Fire(HTTPMsgReceive_UserInfoEventArgs{{true, HTTPMsgStateType::NormalSuccess}});
    }
}

void YoungAgeLimitBindIDCardWindow::On_Btn_CheckDone_Clicked() {
    // The play gate's form stays up while its next step checks the player again.
    CloseSelfWinodw();
    // For the play gate this is `YoungAgeMgr::AskServer`, whose answer decides again what the
    // player gets to see.
    m_onNextStep();
}

void YoungAgeLimitBindIDCardWindow::CloseSelfWinodw() {
    if (m_isInGame)
        Close();
}

// Announces the verdict with a refresh event, where the check button fires the user-info event.
void YoungAgeLimitBindIDCardWindow::CheckSuccess() {
    AppBoot::Event().Fire<RefreshUseInfoDataEventArgs>();
    SetActive("Go_RightResult", true);
}

void YoungAgeLimitBindIDCardWindow::CheckFail(std::string_view description) {
    SetText("Txt_WrongDesc", description);
    SetActive("Go_WrongResult", true);
}

} // namespace sorrelwick
