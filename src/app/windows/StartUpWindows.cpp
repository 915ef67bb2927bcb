/*
 * Animates the start-up bar and tells AppPlayMgr once it has passed its mark. Callers only raise a
 * target; Update moves the shown value after it, at a pace set by the concrete window.
 */
#include "app/windows/StartUpWindows.h"

#include "app/AppBoot.h"
#include "app/AppPlayMgr.h"
#include "app/components/DataRecordComponent.h"
#include "platform/loop/FrameTime.h"
#include "resources/Constant.h"
#include "ui/widgets/AnimSystem.h"

#include <algorithm>

namespace sorrelwick {

void StartUpWindow::SetLoadSceneProgressValue(float progress) {
    m_isMoving = true;
    m_target = std::max(m_target, progress);
}

void StartUpWindow::OnOpen() {
    // Lets the logo's bar run to 0.3 before any scene progress arrives. That lies below both
    // windows' marks, so the signal still needs real progress.
    m_target = 0.3f;
    m_shown = 0;
    m_isMoving = !m_bar.waitsForScene;
    m_hasPassedMark = false;
}

void StartUpWindow::Update() {
    if (!m_isMoving)
        return;
    // The pace is the shown value plus the speed: the logo's bar starts at 0.25 a second and does
    // 0.75 a second at 0.5.
    m_shown = std::min(m_target, m_shown + (m_shown + m_bar.speed) * FrameTime::Delta());
    ShowOnSlider(m_shown);
    // Fires once per opening, and stands last because OnMarkPassed may destroy the window.
    if (m_shown > m_bar.mark && !std::exchange(m_hasPassedMark, true))
        OnMarkPassed();
}

void CompanyLogoWindow::OnOpen() {
    StartUpWindow::OnOpen();
    m_animFinishCallback = OpenParamAt(0).As<Action>().value_or(nullptr);
    if (!AppBoot::DataRecord().GetBool(Constant::DataRecord::OpenLogoWindowHideElement))
        SetActive("Go_ads2", false);
    FinshAnim();
}

void CompanyLogoWindow::OnMarkPassed() {
    AppPlayMgr::Instance().LogoWindowProgressDone();
}

Routine CompanyLogoWindow::EnterAnim(UIAnimCallBack animComplete) {
    AnimSystem::UIAlpha(Object(), 0, 1, {.time = 0.1f, .callBack = animComplete});
    co_return;
}

Routine CompanyLogoWindow::ExitAnim(UIAnimCallBack animComplete) {
    AnimSystem::UIAlpha(Object(), std::nullopt, 0, {.time = 0.3f, .callBack = animComplete});
    co_return;
}

// Bypasses the target and the shown value. Update does not overwrite the slider meanwhile, as this
// window's bar stands still until scene progress comes in.
void CheckVersionWindow::SetProgressValue(float progress) {
    SetText("Txt_bottomRight", Format("{0:F0}%", progress * 100));
    ShowOnSlider(progress);
}

void CheckVersionWindow::OnMarkPassed() {
    if (AppBoot::Instance()->NeedCheckVersion())
        AppPlayMgr::Instance().CheckVersionWindowProgressDone();
}

} // namespace sorrelwick
