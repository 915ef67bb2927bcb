/*
 * Carries the wheel's draws between the windows, the server requests and the stored lottery
 * information. A draw's result comes back through `SpinWheelDoneOpenWindows_ChouJiang`, which pays
 * out gold through a claim and sends cash either straight to withdrawal or to an offer window.
 * Both cash routes end in `OnClickWithDraw_ChouJiang`, which uses the award id remembered when the
 * prize was presented.
 */
#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "economy/claim/Claim.h"
#include "economy/common/Flows.h"
#include "economy/common/Money.h"
#include "economy/common/PendingRequest.h"
#include "economy/wheel/GetMoneySpinWheelCashWindow.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "kernel/timer/ITimeManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr int CashPrize = 1;
/// The stored information is renewed when it is this old, or else at every third look.
constexpr std::uint32_t FreshSeconds = 100;
constexpr int LooksPerRefresh = 3;

struct Lottery {
    int looks = 0;
    /// Of the last cash prize.
    std::string awardId;
    // Kept in the run state rather than in a window, so both routes to a withdrawal share it.
    PendingRequest cashOut;
};

Lottery& TheLottery() {
    return RunState::Get<Lottery>();
}

// Decides whether a look at the stored information also sends a request. After a forced refresh
// the counter is 0, so two looks pass and the third sends.
void RefreshInBackground() {
    HTTPNetMgr& net = *HTTPNetMgr::Instance();
    int& looks = TheLottery().looks;
    // Unsigned, so that a clock that was put back makes the information old.
    const std::uint32_t age =
        AppBoot::Time().GetLocalTimeStampSeconds() - net.TimeStampSend_LotteryDrawInfo();
    if (age >= FreshSeconds)
        looks = 1;
    else if (++looks >= LooksPerRefresh)
        looks = 0;
    else
        return;
    net.SendLotteryDrawInfoRequest();
}

void PresentCashPrize(int id, int rawAmount) {
    // The id must be stored before either branch, since the withdrawal reads it from here, at once
    // or when the player takes the offer. There is one slot, so a newer cash prize replaces the
    // older id.
    TheLottery().awardId = std::to_string(id);
    const std::string yuan = Money::YuanFromRaw(rawAmount);
    const NetData& data = NetData::Instance();
    // Payment is tried at once only if both WeChat and a phone are bound; otherwise the player
    // gets the offer window. The amount is captured by value because the reply comes after this
    // function has returned.
    if (data.IsBindWechat() && data.IsBindPhone())
        CashMgr::Instance().OnClickWithDraw_ChouJiang(
            [yuan] { UIManager::OpenUIWindow<GetMoneySuccessWindow>({yuan}); }, {});
    else if (auto* offer = UIManager::GetUI<GetMoneySpinWheelCashWindow>())
        offer->ShowPrize(yuan); // The wheel was spun again just before the last prize's window covered it.
    else
        UIManager::OpenUIWindow<GetMoneySpinWheelCashWindow>({yuan});
}

} // namespace

// With a forced refresh, or with nothing stored, `onSuccess` has to wait for the server. Otherwise
// it runs before this returns, on the information already held, even if a background request has
// just gone out.
void CashMgr::ChouJiang_RefreshZhuanpanInfo(const Action& onSuccess, bool isForbidRefresh) {
    if (isForbidRefresh || NetData::Instance().Get_LotteryDrawInfo_IsDataNull()) {
        HTTPNetMgr::Instance()->SendLotteryDrawInfoRequest(onSuccess);
        TheLottery().looks = 0;
    } else {
        RefreshInBackground();
        onSuccess();
    }
}

void CashMgr::ChouJiang_GetChouJiangAnswer(const Action& onSuccess, const Action& onFail) {
    HTTPNetMgr::Instance()->SendLotteryDrawRequest(onSuccess, onFail);
}

bool CashMgr::ChouJiang_CanFreeChou() const {
    return ChouJiang_FreeChouNum() > 0;
}

int CashMgr::ChouJiang_FreeChouNum() const {
    return NetData::Instance().Get_LotteryDrawInfo_FreeNum();
}

int CashMgr::ChouJiang_TotalNum() const {
    return NetData::Instance().Get_LotteryDrawInfo_TotalNum();
}

int CashMgr::ChouJiang_LeftNum() const {
    return NetData::Instance().Get_LotteryDrawInfo_LeftNum();
}

std::string CashMgr::ChouJiang_NumShow() const {
    return Format("{0}/{1}", ChouJiang_LeftNum(), ChouJiang_TotalNum());
}

// The values are captured by copy because the window opens after a delay. The raw reward means
// different things by type: cash goes through `Money::YuanFromRaw`, gold is divided by
// `moneyMutile`.
void CashMgr::SpinWheelDoneOpenWindows_ChouJiang(int id, int rawReward, int rewardType) {
    Flows::After(1, [=] {
        if (rewardType == CashPrize)
            PresentCashPrize(id, rawReward);
        else
            OpenClaim({.gold = rawReward / NetData::moneyMutile, .type = PocketMoneyType::SpineWheel});
    });
}

void CashMgr::ChouJiang_GetChouJiangMoney(std::string_view awardId, const Action& onSuccess,
                                          const Action& onFail) {
    HTTPNetMgr::Instance()->SendLotteryDrawAwardMoneyRequest(awardId, onSuccess, onFail);
}

void CashMgr::OnClickWithDraw_ChouJiang(const Action& onSuccess, const Action& onFailed) {
    Lottery& lottery = TheLottery();
    // `Begin` wraps both callbacks, and the request must go out with the wrapped ones from
    // `reply`. If it yields nothing, no request is sent. On failure the message shows before the
    // caller's own `onFailed` runs.
    const auto reply = lottery.cashOut.Begin(onSuccess, [onFailed] {
        FloatMessage::Show(Constant::CashString::TransforGold);
        onFailed();
    });
    if (reply)
        ChouJiang_GetChouJiangMoney(lottery.awardId, reply->onSuccess, reply->onFail);
}

} // namespace sorrelwick
