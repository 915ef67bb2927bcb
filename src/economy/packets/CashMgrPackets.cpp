/*
 * Drives the cash packets met during play: the one for a passed level, the lucky one that comes by
 * question count, and the ad after a lost game. The open methods read the current task from
 * NetData to show a claim, and the click methods play an ad and have the server verify it. On that
 * path the caller's reveal runs after NetData reports gold above zero. The two verified ads differ
 * just in their PacketAd constants, so they share one path.
 */
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/Flows.h"
#include "economy/common/Money.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "game/GameRecords.h"
#include "game/windows/Game_MainWindow.h"
#include "kernel/singleton/UniUpdater.h"
#include "kernel/timer/ITimeManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr int FirstLuckyQuestion = 10;
constexpr int AnswersPerLuckyPacket = 5;

struct LuckySchedule {
    int answersSinceRequest = 0;
};

/// How the ad of one kind of packet is verified, and what the server paid for it.
struct PacketAd {
    AdRewardRealSlotEnum purpose;
    void (HTTPNetMgr::*verify)(const Action&, const Action&);
    int (NetData::*goldPaid)() const;
};

constexpr PacketAd LevelAd{AdRewardRealSlotEnum::ad_guoguan, &HTTPNetMgr::SendTaskLevelPassAdRewardRequest,
                           &NetData::GetLevelGoldReward};
constexpr PacketAd LuckyAd{AdRewardRealSlotEnum::ad_xinyun, &HTTPNetMgr::SendTaskLuckAdRewardRequest,
                           &NetData::GetLuckPocketReward};

// The gold is read when the answer arrives, not when the request is sent, and an answer without
// gold ends in the same failure as a failed request. The callback copies ad and reveal, because it
// outlives this call.
void Verify(const PacketAd& ad, const Action& reveal) {
    const Action onVerified = [=] {
        if ((NetData::Instance().*ad.goldPaid)() > 0)
            AppBoot::Updater().ExecuteUpdateAction(reveal);
        else
            Flows::FailReward();
    };
    (*HTTPNetMgr::Instance().*ad.verify)(onVerified, &Flows::FailReward);
    Flows::RefreshUserInfoAfter(0.2f);
    Flows::RefreshSavingBoxAfter(1);
}

Action WatchAdFor(const PacketAd& ad, const Action& reveal) {
    return Flows::Once([=] { Flows::WatchAd(ad.purpose, [=] { Verify(ad, reveal); }); });
}

} // namespace

void CashMgr::GameStartRequest() {
    if (!Flows::IsCashModuleOn())
        return;
    HTTPNetMgr::Instance()->SendWithdrawProductsRequest({this, [this] { GetProductList_TiXian(); }});
    Flows::After(0.2f, [] { HTTPNetMgr::Instance()->SendGameStartLevelFourInOneRequest(); });
    NetData::Instance().SetLevelStartTimeStamp(AppBoot::Time().GetLocalTimeStampMillisecondsString());
}

std::string CashMgr::GetContinueKey() const {
    const int streak = QuizRecords::ContinueRightNum.Get();
    // Takes the first entry whose bound lies above the streak, so the entries must be in rising
    // order of bound. With bounds 3 and 6, a streak of 2 gets the first key, 3 gets the second,
    // and 6 falls through to the default key.
    const auto entry =
        std::ranges::find_if(m_continueKeys, [streak](const ContinueKey& key) { return key.bound > streak; });
    return entry != m_continueKeys.end() ? entry->key : "level_reward_ex1";
}

void CashMgr::CheckContinueRightKey() {
    HTTPNetMgr::Instance()->SendTaskContinueRightCheckRequest({}, {}, "a_" + GetContinueKey());
}

void CashMgr::OnLevelSuccessOpen_GuoGuanHongBao(const Action& nextAction) {
    if (!Flows::IsCashModuleOn())
        return nextAction();
    const NetData& data = NetData::Instance();
    if (data.TotalLevelPocketGetNum() > 0)
        HTTPNetMgr::Instance()->SendGameEndLevelFourInOneRequest();
    // nextAction is passed on along each path: called at once with the module off, run through the
    // updater when no packet is ready, or handed to the claim. A path that dropped it would leave
    // the caller's next step undone.
    if (!data.HasNextPocket()) {
        FloatMessage::Show("红包在路上，请稍后！");
        return AppBoot::Updater().ExecuteUpdateAction(nextAction);
    }
    OpenClaim({.gold = data.GetLevelRewardGold(),
               .needAds = true,
               .nextAction = nextAction,
               .type = PocketMoneyType::LevelPass});
}

void CashMgr::OnClickWatchAds_GuoGuanHongBao(const Action& adSuccess) {
    if (NetData::Instance().TotalLevelPocketGetNum() > 0) {
        // The verification needs the streak's task, which arrives while the ad plays.
        CheckContinueRightKey();
        return Flows::After(0.5f, WatchAdFor(LevelAd, adSuccess));
    }
    // While the count is zero no ad is played: adSuccess runs straight away, without waiting for
    // the reply.
    HTTPNetMgr::Instance()->SendGameEndLevelPassPacketRequest({}, &Flows::FloatRequestFailed);
    Flows::RefreshUserInfoAfter(0.2f);
    adSuccess();
}

void CashMgr::GuoGuanHongBao_PuTongLingQu() {
    const NetData& data = NetData::Instance();
    // By the time of the reply, the stored task may be the next level's.
    const Action onTaken = [gold = data.GetLevelRewardGold()] {
        FloatMessage::Show(Format("获得现金{0}元", Money::YuanFromGold(gold)));
        // The reply can come after the main window has gone, so the window is looked up here and
        // may be null.
        if (auto* mainWindow = UIManager::GetUI<Game_MainWindow>())
            mainWindow->FloatPocket();
    };
    HTTPNetMgr::Instance()->SendTaskSubmitNormalTakeRequest(onTaken, {}, data.GameStartLevelKey(),
                                                            data.GameStartLevelID());
    Flows::RefreshUserInfoAfter(0.5f);
}

void CashMgr::CheckIfHasLuckyPocket() {
    const int question = QuizRecords::CurrentQuestionNum.Get();
    if (!Flows::IsCashModuleOn() || question < FirstLuckyQuestion)
        return;
    int& answers = RunState::Get<LuckySchedule>().answersSinceRequest;
    // Question 10 skips the count and asks at once. Questions 11 to 14 bring the count to 1
    // through 4 and stop here; question 15 makes it 5, asks again and starts the count over.
    if (question > FirstLuckyQuestion && ++answers < AnswersPerLuckyPacket)
        return;
    answers = 0;
    HTTPNetMgr::Instance()->SendGameStartLuckPacketRequest();
}

void CashMgr::OnTirggerOpen_XingYunHongBao() {
    const NetData& data = NetData::Instance();
    if (Flows::IsCashModuleOn() && data.HasLuckPacket() && data.LuckTaskReward() > 0)
        OpenClaim({.gold = data.LuckTaskReward(), .needAds = true, .type = PocketMoneyType::LuckPocket});
}

void CashMgr::OnClickWatchAds_XingYungHongBao(const Action& adSuccess) {
    // Unlike the level packet, the ad starts from the reply to the end request, not after a fixed
    // delay.
    HTTPNetMgr::Instance()->SendGameEndLuckPacketRequest(WatchAdFor(LuckyAd, adSuccess));
}

void CashMgr::OnShowReward_LostGame(const Action& rewardDone) {
    if (!Flows::IsCashModuleOn())
        return rewardDone();
    Flows::WatchAd(AdRewardRealSlotEnum::ad_baochiliandui, rewardDone, &Flows::FloatUnavailable);
}

} // namespace sorrelwick
