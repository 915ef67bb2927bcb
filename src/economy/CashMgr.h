#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/core/Delegate.h"
#include "platform/loop/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

class Button;
class Image;
class Text;
class UIView;
enum class QuestionType;
struct FenxiangGongXianItemData;
struct GetMoneyDailyTask_ItemData;
struct GetMoneyEveryDay_ItemData;
struct GetMoneyRenWu_ItemData;
struct GetMoneyWatchAds_ItemData;

/// The reward economy, as the quiz and the cash windows see it: what each button sends, which ad gates it,
/// and which window follows. The amounts are always the server's.
///
/// Each group of operations is written in its feature's folder, next to the state that only it needs. Gold is
/// shown gold unless a parameter says raw.
class CashMgr final : public Singleton<CashMgr> {
public:
    /// The task that pays for the streaks below `bound`.
    struct ContinueKey {
        int bound;
        std::string key;
    };

    /// After the login: fetches what every feature shows, one request after the other.
    void OnInitRequest();
    /// Limits the cash windows to one open instance each.
    void SetUICountLimit();

    /// Despite the name: whether a withdrawal needs a bound phone.
    bool IsNeedIDCard() const { return m_isNeedIDCard; }
    void SetIsNeedIDCard(bool isNeeded) { m_isNeedIDCard = isNeeded; }
    /// Of the question on screen.
    QuestionType GetQuestionType() const { return m_questionType; }
    void SetQuestionType(QuestionType type) { m_questionType = type; }

    // Services to the windows
    /// Hides the view, and runs `action` when its animation has had time to end.
    void CloseUIView(UIView& view, const Action& action);
    void BtnClickDelay(Button& button, int seconds);
    /// Downloads an http or https picture into `avatar`, and then runs `onLoaded`; a failure does neither.
    /// Stopping the routine aborts the download.
    Routine LoadImage_Sprite(std::string url, Action onLoaded, Ref<Image> avatar);
    /// Floats a row of the error table.
    void FloatErrorCode(int index);
    /// Ends a rewarded flow that has failed: says so, and closes the claim window.
    void AdsError(std::string_view error = {});

    // Ads that the player has not asked for
    /// Every frame. A touch starts the idle time after which a half-screen ad is announced.
    void PlayHalfInterAutoOnTime();
    /// Counts the opening of a reward window; every third brings a half-screen ad after `time` seconds.
    void PlayHalfInterstitialAd(float time);
    void OpenNative();
    void RemoveNative();
    /// The windows mark where a banner would come and go, but this game shows none.
    void OpenBanner(const Action& /*onAdClose*/ = {}) {}
    void RemoveBanner() {}
    void RemoveMainWindowBanner() {}
    void MainWindowTryOpenBanner() {}
    void MainWindowTryRemoveBanner();
    void CheckHasMainBottomBanner() { HasMainWindowBottomBanner = false; }
    bool HasMainWindowBottomBanner = false;
    /// Called when an ad ends. The music needs no help to go on.
    void ChangeMusicSetting(bool /*isOpen*/) {}

    // The level packet (GuoGuanHongBao), the lucky packet (XingYunHongBao) and the streak
    /// For each question that is put on screen.
    void GameStartRequest();
    /// Offers the packet for a right answer. `nextAction` runs once, whatever becomes of the packet.
    void OnLevelSuccessOpen_GuoGuanHongBao(const Action& nextAction);
    /// The first packet is free, the later ones cost an ad.
    void OnClickWatchAds_GuoGuanHongBao(const Action& adSuccess);
    /// Takes the packet's coupons without an ad.
    void GuoGuanHongBao_PuTongLingQu();
    /// After each answer. Asks for a lucky packet at question 10, and at every fifth after it.
    void CheckIfHasLuckyPocket();
    void OnTirggerOpen_XingYunHongBao();
    void OnClickWatchAds_XingYungHongBao(const Action& adSuccess);
    /// The ad that keeps a streak alive.
    void OnShowReward_LostGame(const Action& rewardDone);
    /// The key of the task that pays for the current streak.
    std::string GetContinueKey() const;
    void CheckContinueRightKey();
    const std::vector<ContinueKey>& ContinueKeys() const { return m_continueKeys; }
    void SetContinueKeys(std::vector<ContinueKey> keys) { m_continueKeys = std::move(keys); }

    // Withdrawal (TiXian)
    /// `onOpen` runs just before the page opens, which it does only with products to show.
    void OnClickOpen_TiXian(const Action& onOpen);
    std::vector<GetMoneyWatchAds_ItemData> GetProductList_TiXian();
    /// Shows how near the player is to the first product. Without one it asks for the products, if it may.
    /// Returns whether it asked.
    bool GetFreshProcess(Image& process, Text& processTxt, bool mayRequest = true);
    /// When false, it has told the player why or has started the binding that is missing.
    bool CheckLocalCanWithDraw(int needGold);
    /// Places the order, unless one is pending. `cash` is the amount as the player saw it.
    void OnClickGetMoney_TiXian(int id, std::string_view cash);
    /// An ad for gold. `onWatched` runs when it has been seen through, before the server answers.
    void OnClickWatchAds_TiXian(const Action& onWatched = {});

    // The ticker of example withdrawals
    void OpenMessageBroadcasting();
    void CloseMessageBroadcasting();

    // The daily pick (MeiRiLingQian)
    void OnClickOpen_MeiRiLingQian();
    std::vector<GetMoneyEveryDay_ItemData> GetProductList_MeiRiLingQian() const;
    std::string GetExtraCash() const;
    /// Writes how many ads are left today, and answers whether there are any.
    bool CheckCanWatchAds_MeiRiLingQian(Text& text) const;
    void OnClickWatchAds_MeiRiLingQian();
    void OnClickGetMoney_MeiRiLingQian(std::string_view key, std::string_view cash);

    // The saving box (ChuXuGuan)
    void OnClickOpen_ChuXuGuan();
    void OnClickGetGold_ChuXuGuan(int gold);

    // The lucky crit (BaoJiHongBao)
    void OnClickOpen_BaoJiHongBao();
    void OnClickGetMoney_BaoJiHongBao(int index, int gold, const Action& onSuccess);

    // Daily tasks (MeiRiRenWu), grade tasks (DengjiRenWu) and the task of the forced ad (QiangTan)
    void OnClickOpen_MeiRiRenWu();
    std::vector<GetMoneyDailyTask_ItemData> GetProduct_MeiRiRenWu() const;
    void OnClickWithdraw__MeiRiRenWu(std::string_view key, std::string_view id, int rawReward);
    /// The first grade, and those after it that have not been taken.
    std::optional<GetMoneyRenWu_ItemData> GetTopItem_RenWu() const;
    std::vector<GetMoneyRenWu_ItemData> GetProduct_RenWu() const;
    void OnClickTiXian_DengjiRenWu(std::string_view key, std::string_view id, const Action& onSuccess);
    void QiangTanGuangGaoRenWu();
    void QiangTanAdsSuccess();

    // The wheel (ChouJiang)
    /// Despite its name, `isForbidRefresh` forces a request.
    void ChouJiang_RefreshZhuanpanInfo(const Action& onSuccess, bool isForbidRefresh);
    void ChouJiang_GetChouJiangAnswer(const Action& onSuccess, const Action& onFail);
    bool ChouJiang_CanFreeChou() const;
    int ChouJiang_FreeChouNum() const;
    int ChouJiang_TotalNum() const;
    int ChouJiang_LeftNum() const;
    std::string ChouJiang_NumShow() const;
    void SpinWheelDoneOpenWindows_ChouJiang(int id, int rawReward, int rewardType);
    void ChouJiang_GetChouJiangMoney(std::string_view awardId, const Action& onSuccess, const Action& onFail);
    /// Cashes out the last cash prize.
    void OnClickWithDraw_ChouJiang(const Action& onSuccess, const Action& onFailed);

    // Invitations (FenXiang)
    void OnClickOpen_YaoQingFenXiang();
    void CheckAutoOpen_FenXiang();
    void OnClickInviteFriend_FenXiang();
    void OpenFriend_FenXiang();
    /// The rows take the pictures of the two images in turn.
    std::vector<FenxiangGongXianItemData> GetFriendList_FenXiang(const Image& rankImg1,
                                                                 const Image& rankImg2) const;
    void OnClickUserDividendGetMoney_FenXiang();
    std::string GetBalance_FenXiang() const;
    std::string GetHasWithDraw_FenXiang() const;
    std::string GetTotalMoney_FenXiang() const;
    std::string GetFriendWithdraw_FenXiang() const;
    /// In fen.
    int GetWithdrawLevelMoney() const;
    bool TodayCanGetMoney_FenXiang() const;
    bool TodayHasGetMoney_FenXiang() const;

    // Binding WeChat, the phone (ChuangLan is the one-key login) and the identity card
    void OnClickBindWechat_Login(const Action& bindWxSuccess);
    void BindChuangLanPhone_Login(const Action& onSuccess, const Action& onFail, std::string_view token);
    void OnClickBindWechat();
    void ChuangLanInit();
    void ChuangLanOneKeyAuth();
    void BindChuangLanPhone_Tixian(const Action& onSuccess, const Action& onFail, std::string_view token);
    void LoginPhoneByCode();
    void OnClickBindIDCard(std::string_view name, std::string_view id, const Action& onSuccess);
    void OnClickBindID_MainWindow();

private:
    std::vector<ContinueKey> m_continueKeys;
    QuestionType m_questionType{};
    bool m_isNeedIDCard = false;
};

} // namespace sorrelwick
