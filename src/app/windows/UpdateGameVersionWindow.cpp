/*
 * Fills an update offer from its four opening parameters and wires its two buttons. Update runs
 * the supplied action and leaves the window open, while declining closes it.
 */
#include "app/windows/UpdateGameVersionWindow.h"

#include "app/AppBoot.h"
#include "kernel/timer/ITimerManager.h"

namespace sorrelwick {
namespace {
constexpr float ClickGuardSeconds = 1;
}

void UpdateGameVersionWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    // Above whatever else opens at about the same moment.
    AppBoot::Timer().Post2Scale({this, [this] { Object().SetAsLastSibling(); }}, 0.1f);

    // A parameter that is not given falls back to a default: empty texts, and an update that is
    // not forced.
    SetText("Txt_Title", OpenParamAt(0).As<std::string>().value_or(""));
    SetText("Txt_Desc", OpenParamAt(1).As<std::string>().value_or(""));
    const bool isForced = OpenParamAt(2).As<bool>().value_or(false);
    m_openUpdate = OpenParamAt(3).As<Action>().value_or(nullptr);

    SetActive("Img_ShortPanel", isForced);
    SetActive("Img_LongPanel", !isForced);
    // Without this button a forced offer has nothing that leads to OnDeclineClicked.
    SetActive("Btn_NoUpdate", !isForced);
    AddOnClickListener("Btn_Update", {this, &UpdateGameVersionWindow::OnUpdateClicked});
    AddOnClickListener("Btn_NoUpdate", {this, &UpdateGameVersionWindow::OnDeclineClicked});
}

void UpdateGameVersionWindow::OnUpdateClicked(const InputUIOnClickEvent& click) {
    // The guard comes before the action, so it is in place when the action runs.
    BtnCanClickControl(click, ClickGuardSeconds);
    m_openUpdate();
}

void UpdateGameVersionWindow::OnDeclineClicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, ClickGuardSeconds);
    Close();
}

} // namespace sorrelwick
