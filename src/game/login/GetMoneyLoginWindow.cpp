/*
 * Offers the two ways to log in and hands each result to the `ProcedureLogin` given at opening.
 * WeChat goes through `CashMgr`. The phone way uses the one-key login until the procedure reports
 * that it failed, and from then on the SMS window.
 */
#include "game/login/GetMoneyLoginWindow.h"

#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "game/login/GetMoneyLoginPhoneWindow.h"
#include "game/procedure/ProcedureLogin.h"
#include "kernel/log/Log.h"
#include "net/NetData.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr float ButtonLockSeconds = 5;

} // namespace

void GetMoneyLoginWindow::OnOpen() {
    m_procedure = OpenParam<Ref<ProcedureLogin>>(0, {});
    // The click handlers use `m_procedure` without a check, so without one the buttons get no
    // listeners.
    if (!m_procedure)
        return Log::Error("获取登录流程失败");

    // With the phone login switched off, the WeChat button moves to x 0 and keeps its height.
    if (NetData::Instance().HavePhoneLogin() == 0) {
        SetActive("Btn_Phone", false);
        SetAnchoredPosition("Btn_WX", 0, GetTransform("Btn_WX").AnchoredPosition().y);
    }
    AddOnClickListener("Btn_Phone", {this, &GetMoneyLoginWindow::On_Btn_Phone_Clicked});
    AddOnClickListener("Btn_WX", {this, &GetMoneyLoginWindow::On_Btn_WX_Clicked});
}

bool GetMoneyLoginWindow::OnEscapeActive() {
    // A window without a procedure can be closed by the key, since nothing is waiting for its
    // result.
    if (!m_procedure || !m_procedure->IsWaiting())
        Close();
    return true;
}

void GetMoneyLoginWindow::On_Btn_Phone_Clicked() {
    IDataAnalyzeManager& analytics = AppBoot::DataAnalyze();
    // The SMS window runs `BindPhone` once the number is bound. Either branch counts its own
    // event, and the click itself is counted after both.
    if (m_procedure->ChuanLanFail()) {
        BtnCanClickControl(GetButton("Btn_Phone"), ButtonLockSeconds);
        analytics.CustomEventCount("login_GetPhoneFailure");
        UIManager::OpenUIWindow<GetMoneyLoginPhoneWindow>(
            {Action{m_procedure.Get(), &ProcedureLogin::BindPhone}});
    } else {
        analytics.CustomEventCount("login_GetPhoneSuccess");
        m_procedure->ChuangLanOneKeyAuth();
    }
    analytics.CustomEventCount("login_clickPhone");
}

void GetMoneyLoginWindow::On_Btn_WX_Clicked() {
    BtnCanClickControl(GetButton("Btn_WX"), ButtonLockSeconds);
    AppBoot::DataAnalyze().CustomEventCount("login_clickWx");
    CashMgr::Instance().OnClickBindWechat_Login({m_procedure.Get(), &ProcedureLogin::BindWxSuccess});
}

} // namespace sorrelwick
