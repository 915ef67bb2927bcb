/*
 * Connects two buttons to the agreement texts, one to consent and one to refusal, which asks for
 * shutdown by event. Agree hides the window's root and leaves the closing to the action it was
 * opened with.
 */
#include "app/windows/UserPrivacyAgreeWindow.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "app/data/AppData.h"
#include "app/data/CoreData.h"
#include "kernel/event/IEventManager.h"
#include "kernel/singleton/UniUpdater.h"
#include "resources/Constant.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/web/H5Mgr.h"

namespace sorrelwick {
namespace {

void ShowPrivacyPolicy() {
    AppBoot::DataAnalyze().CustomEventCount("privacy_agree");
    H5Mgr::Instance()->OpenYinsi();
}

void ShowUserAgreement() {
    AppBoot::DataAnalyze().CustomEventCount("acount_agree");
    H5Mgr::Instance()->OpenYonghu();
}

void Disagree() {
    AppBoot::Event().Fire<ShutDownAppEventArgs>();
}

} // namespace

void UserPrivacyAgreeWindow::OnOpen() {
    m_onAgree = OpenParamAt(0).As<Action>().value_or(nullptr);
    // Undoes the hiding done by Agree, in case the same window is opened again.
    UIRoot()->SetActive(true);
    AddOnClickListener("Btn_privacyXieyi", &ShowPrivacyPolicy);
    AddOnClickListener("Btn_userXieyi", &ShowUserAgreement);
    AddOnClickListener("Btn_Agree", {this, &UserPrivacyAgreeWindow::Agree});
    AddOnClickListener("Btn_DisAgree", &Disagree);
}

void UserPrivacyAgreeWindow::Agree() {
    // The consent is set and saved first, so it is on record before the follow-up action starts.
    AppData::CoreData().SetIsPrivacyAgree(true);
    AppData::CoreData().SaveData();
    AppBoot::DataAnalyze().CustomEventCount(Constant::Analysis::click_agree_private);
    AppBoot::DataAnalyze().CustomEventCount("privacy_btn");
    UIRoot()->SetActive(false);
    // Handed to the updater, not called from the click handler itself.
    AppBoot::Updater().ExecuteUpdateAction(m_onAgree);
}

} // namespace sorrelwick
