#include "ads/windows/AdWindows.h"
#include "probe/Probe.h"
#include "probe/ScriptedGame.h"
#include "services/web/H5Mgr.h"
#include "support/game/AdViewer.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::bench {
namespace {

/// A new player's way through every window. Each frame but the first counts towards one of the stops.
class Tour {
public:
    /// The very first frame, which is empty and waits for the desktop, is part of the time to start.
    Tour() {
        m_game.Step();
        m_game.TakeCost();
    }

    /// Does what leads to a window, waits until that has come to rest, and reports the slowest frame.
    void Visit(const std::string& window, const Action& leadThere) {
        leadThere();
        player.WaitFor(window);
        player.Wait(0.6);
        const ScriptedGame::Cost cost = m_game.TakeCost();
        Report(window + "_ms", 1000 * cost.slowest);
        m_slowest = std::max(m_slowest, cost.slowest);
        m_slowestCpu = std::max(m_slowestCpu, cost.slowestCpu);
    }

    /// Visits a window, and closes it again.
    void Glance(const std::string& window, const Action& leadThere) {
        Visit(window, leadThere);
        UIManager::CloseIfOpen(window);
        player.Wait(0.6);
    }

    Action Tapping(const char* path) {
        return [this, path] { player.TapWhenReady(path); };
    }

    void ReportSlowest() const {
        Report("slowest_ms", 1000 * m_slowest);
        Report("slowest_cpu_ms", 1000 * m_slowestCpu);
    }

private:
    ScriptedGame m_game;
    double m_slowest = 0;
    double m_slowestCpu = 0;

public:
    test::GamePlayer& player = m_game.player;
};

void VisitQuiz(Tour& tour) {
    test::GamePlayer& player = tour.player;
    tour.Visit("CompanyLogoWindow", [&] { player.Wait(0.1); });
    tour.Visit("UserPrivacyAgreeWindow", [] {});
    tour.Visit("GetMoneyLoginWindow", [&] { player.PassStartGate(); });
    tour.Visit("WechatAuth", tour.Tapping("GetMoneyLoginWindow/Btn_WX"));
    tour.Visit("Game_PlayWindow", tour.Tapping("WechatAuth/Btn_Allow"));
    tour.Visit("GetMoneyTakeItWindow", [&] { player.Choose(true); });
    tour.Visit("Game_LostWindow", [&] { player.AnswerWrong(); });
    tour.Visit("AdVideo", tour.Tapping("Game_LostWindow/Btn_AdsContinue"));
    test::AdViewer(player).WatchToTheEnd();
    player.WaitForQuestion();
}

void VisitFeatures(Tour& tour) {
    constexpr std::pair<const char*, const char*> Buttons[] = {
        {"ZhuanPanWindow", "Btn_MeiRiChouJiang"},
        {"GetMoneyStorageWindow", "Btn_ChuXuGuan"},
        {"GetMoneyEveryDayWindow", "Btn_MeiRiLingQian"},
        {"GetMoneyShareBetaWindow", "Btn_FenXiang"},
        {"PromotionAppsWindow", "Btn_More"},
        {"YoungAgeLimitBindIDCardWindow", "Btn_YoungAgeLimit"},
        {"GetMoney_RenWu_pellorinWindow", "Btn_RenWu"},
        {"GetMoney_TiXian_v20220114Window", "Btn_TiXianDown"}};
    for (const auto& [window, button] : Buttons)
        tour.Glance(window, tour.Tapping(button));
}

/// The windows that lie deep in a flow, or that no button leads to, are opened directly.
void VisitTheRest(Tour& tour) {
    const Action nothing = [] {};
    const std::pair<const char*, UIParams> windows[] = {
        {"GetMoney_TiXian_pellorinWindow", {}},
        {"GetMoneyWatchAdsWindow", {}},
        {"GetMoneyLuckyCritWindow", {}},
        {"GetMoneyDailyTaskWindow", {}},
        {"GetMoneyShareWindow", {}},
        {"GetMoneyGongXianWindow", {}},
        {"ShareWindow", {}},
        {"GetMoneySpinWheelCashWindow", {0.3f}},
        {"GetMoneySuccessWindow", {0.3f}},
        {"GetMoneyBindWeChatWindow", {}},
        {"GetMoneyBindIDWindow", {}},
        {"GetMoneyLoginPhoneWindow", {}},
        {"GetMoneyPhoneCheckWindow", {}},
        {"YoungAgeLimitWindow", {}},
        {"OpenNotifySettingWindow", {}},
        {"ReadyQuitWindow", {}},
        {"GuideWindow", {}},
        {"Guide3DMaskWindow", {}},
        {"SceneLoadingWindow", {}},
        {"RewardCountDownWindow", {nothing}},
        {"UpdateGameVersionWindow", {"发现新版本", "这是模拟的更新提示。", false, nothing, nothing}}};
    for (const auto& entry : windows)
        tour.Glance(entry.first, [&] { UIManager::OpenUIWindow(entry.first, entry.second); });

    tour.Glance("AdLoadingWindow", [] { AdWindows::OpenAdLoadingWindow(true); });
    tour.Glance("SimulateAdBannerWindow", &AdWindows::SimulateBannerAd);
    tour.Glance("SimulateAdNativeWindow", &AdWindows::SimulateNativeAd);
    tour.Glance("SimulateAdHalfinterstitalWindow", [&] { AdWindows::SimulateHalfinterstitalAd(nothing); });
    tour.Glance("SimulateAdFullscreenWindow", [&] { AdWindows::SimulateFullscreenAd(nothing); });
    tour.Glance("SimulateAdRewardWindow", [] { AdWindows::SimulateRewardAd({}); });
    tour.Glance("XieyiWindow", [] { H5Mgr::Instance()->OpenYinsi(); });
    tour.Glance("WebBroserWindow", [] { H5Mgr::Instance()->OpenRankTime(); });
    tour.Visit("MessageBox", [] { MessageBox::Show("提示", "网络异常，请检查网络后重试"); });
}

} // namespace

void MeasureWindows() {
    Tour tour;
    test::AdViewer::Script(AdKind::HalfInterstitial, test::AdScript::LoadFails);
    VisitQuiz(tour);
    VisitFeatures(tour);
    VisitTheRest(tour);
    tour.ReportSlowest();
}

} // namespace sorrelwick::bench
