/*
 * Sets up the UI for `AppBoot` and shows its failure messages. `InitialUI` creates the UI root,
 * reads the sizes from its canvas, and then fills the tables of open limits and template paths,
 * which are keyed by window name. `ReportStartFailure` needs no instance and can come before all
 * this, as when the resources fail to load.
 */
#include "app/AppBoot.h"
#include "app/components/ComponentBoot.h"
#include "economy/CashMgr.h"
#include "game/GameCtr.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/text/Format.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void AppBoot::InitialUI() {
    UIManager::Init();
    const Canvas& canvas = UIManager::GetCanvas();
    m_scaleFactor = canvas.ScaleFactor();
    m_referenceScreenSize = canvas.Object().RequireComponent<CanvasScaler>().ReferenceResolution();
    RestrictUIMaxOpenNum();
    RedirectionCustomUIPath();
    // Hooked up after the paths are filled in, since the report opens a `MessageBox`, whose
    // template path is among them.
    FileBasedPrefs::SetOnSaveFailing({this, &AppBoot::ReportSaveFailure});
}

void AppBoot::ReportSaveFailure() {
    MessageBox::Show("提示", "存储空间不足或不可写，游戏进度暂时无法保存。请清理空间后继续。", {}, "知道了",
                     {}, MessageBoxShowStyle::Title_Content_Ok);
}

void AppBoot::ReportStartFailure(std::string_view content) {
    // The callback ignores its argument, so whichever answer the box gives ends the app.
    MessageBox::Show(
        "提示", content, [](bool) { ComponentBoot::Shutdown(ShutdownType::Quit); }, "退出", {},
        MessageBoxShowStyle::Title_Content_Ok);
}

std::string AppBoot::UIPath(std::string_view group, std::string_view name) {
    // The name is used twice, for the folder and for the file: "ad" and "AdLoadingWindow" give a
    // path that ends in "ui/ad/AdLoadingWindow/AdLoadingWindow.prefab".
    return Format("Assets/Res/AssetBundle/FolderBundle/buildin/ui/{0}/{1}/{1}.prefab", group, name);
}

void AppBoot::RestrictUIMaxOpenNum() {
    // `try_emplace` leaves an existing entry alone, so a limit that was set earlier stays.
    for (const char* name : {"CompanyLogoWindow", "CheckVersionWindow", "XieyiWindow"})
        UIManager::UIRestrict().try_emplace(name, 1);
    GameCtr::SetGameUILimit();
    CashMgr::Instance().SetUICountLimit();
}

void AppBoot::RedirectionCustomUIPath() {
    // Each name is both the key of the table and the name of the template, so it has to match on
    // both sides. If a name stood in two lists, the first path would be kept.
    const auto redirect = [](auto pathOf, std::initializer_list<const char*> names) {
        for (const char* name : names)
            UIManager::UICustomPath().try_emplace(name, pathOf(name));
    };
    redirect(&GetCustonmUIPath_Ad,
             {"AdLoadingWindow", "SimulateAdBannerWindow", "SimulateAdFullscreenWindow",
              "SimulateAdHalfinterstitalWindow", "SimulateAdNativeWindow", "SimulateAdRewardWindow"});
    // clang-format off
    redirect(&GetCustonmUIPath_Cash,
             {"GetMoneyBindIDWindow", "GetMoneyBindWeChatWindow", "GetMoneyDailyTaskWindow",
              "GetMoneyEveryDayWindow", "GetMoneyGongXianWindow", "GetMoneyLuckyCritWindow",
              "GetMoneyShareWindow", "GetMoneySpinWheelCashWindow", "GetMoneyStorageWindow",
              "GetMoneySuccessWindow", "GetMoneyTakeItWindow", "GetMoneyWatchAdsWindow", "MessageBroadcasting",
              "ShareWindow", "YoungAgeLimitBindIDCardWindow", "YoungAgeLimitWindow", "ZhuanPanWindow",
              "GetMoney_TiXian_pellorinWindow", "GetMoney_RenWu_pellorinWindow", "GetMoneyPhoneCheckWindow",
              "GetMoneyLoginPhoneWindow", "GetMoneyLoginWindow"});
    // clang-format on
    redirect(&GetCustonmUIPath_Common,
             {"AnotherFloatMessage", "FloatMessage", "MessageBox", "WebBroserWindow", "XieyiWindow"});
    // `RewardCountDownWindow` has its template in this group, not with the other ad windows.
    redirect(&GetCustonmUIPath_Procedure,
             {"CheckVersionWindow", "CompanyLogoWindow", "Guide3DMaskWindow", "GuideWindow",
              "OpenNotifySettingWindow", "ReadyQuitWindow", "RewardCountDownWindow", "SceneLoadingWindow",
              "UpdateGameVersionWindow", "UserPrivacyAgreeWindow"});
}

} // namespace sorrelwick
