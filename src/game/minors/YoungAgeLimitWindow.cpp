/*
 * Shows exactly one of three panels, chosen by the server's age and by whether an action is held.
 * Age 17 gets `Go_Age8Limit`; age 18 gets `Go_Age16Limit` with an action and `Go_TimeLimitPanel`
 * without. The first and last offer only to quit.
 */
#include "game/minors/YoungAgeLimitWindow.h"

#include "game/minors/YoungAgeMgr.h"
#include "platform/loop/Application.h"

namespace sorrelwick {

void YoungAgeLimitWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    // An opening without an action leaves the one that an earlier opening gave.
    if (HasOpenParam(0))
        m_toDoNextAction = OpenParam<Action>(0);

    const bool isTooYoung = YoungAgeMgr::Instance().IsNotEnoughAge();
    SetActive("Go_Age8Limit", isTooYoung);
    SetActive("Go_Age16Limit", !isTooYoung && m_toDoNextAction);
    SetActive("Go_TimeLimitPanel", !isTooYoung && !m_toDoNextAction);
    // The text names the age 18 from `AgeLimit`, whatever number the child's name has.
    SetText("Txt_8Desc",
            Format("根据国家相关法律规定，未满{0}周岁的用户限制进入游戏。", YoungAgeMgr::AgeLimit));

    AddOnClickListener("Btn_Age16LimitOk", {this, &YoungAgeLimitWindow::On_Btn_Age16LimitOk_Clicked});
    for (const auto button : {"Btn_Age8LimitOk", "Btn_timeLimitOk"})
        AddOnClickListener(button, [] { Application::Current().Quit(); });
}

void YoungAgeLimitWindow::On_Btn_Age16LimitOk_Clicked() {
    Close();
    // The button belongs to the panel that shows only while an action is held.
    m_toDoNextAction();
}

} // namespace sorrelwick
