#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "kernel/util/LenientAction.h"
#include "net/RequestArguments.h"

#include <cstdint>

namespace sorrelwick {

class CommonParams;
class LoginChain;
class RequestPipeline;
struct GameRankUploadInfo;
enum class HTTPMsgStateType;

/// The client of the game server.
///
///     HTTPNetMgr::Instance()->SendSavingBoxRequest({this, &Box::Show}, {this, &Box::Apologise});
///
/// Every `Send` returns at once. On success the reply goes to `NetData`, the endpoint's event (NetEvents.h)
/// is queued, and `onSuccess` runs. A refusal, a failed transfer or five seconds of silence run `onFail`.
///
/// Each endpoint has one pair of actions: a second send replaces the first one's, also with none. A request
/// is never aborted, so a late reply runs an action once more after the time-out. Give the actions an owner.
class HTTPNetMgr final : public TMonoSingleton<HTTPNetMgr> {
public:
    using ProductType = sorrelwick::ProductType;
    using RankType = sorrelwick::RankType;
    /// A failure action that is told what to say to the player.
    using TextAction = ActionOf<const std::string&>;
    /// A failure action that may be told how the request failed.
    using StateAction = LenientAction<HTTPMsgStateType>;

    HTTPNetMgr();
    ~HTTPNetMgr() override;

    /// Starts the login chain: version check, visitor login, user information, risk check.
    void Init();
    /// Queues an action for the end of the next login chain. Any thread may call this.
    void ExecuteLoginTodoAction(Action action);
    /// While the device is offline, asks the player again and again to reconnect.
    void CheckNetworkState();
    /// Opens the game's own update window.
    void GoToUpdateApp(const UpdateOffer& offer, const Action& appShutdown);

    static std::string AppKey();
    static std::string_view GetPlatformUp() { return "ANDROID"; }
    /// The local wall clock, in seconds since 1970.
    static std::int64_t GetCurrentTime();
    static std::string GetCurrentTimeStamp();
    /// Empty until the visitor login.
    const std::string& GetOpenUid() const;

    /// From this many rewarded ads a day on, they are forbidden.
    int Daily_Max_RewardNum = 2000;

    // Login and account
    void SendVersionCheckRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendLoginVisitorRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendUserInfoRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void ImmediatlyRefreshUserInfoDataFromNet() { SendUserInfoRequest(); }
    void DelayRefreshUserInfoDataFromNet(float seconds = 5);
    /// A refusal ends the game, after a notice.
    void SendUserRiskCheckRequest(const Action& onSuccess = {}, const StateAction& onFail = {});
    void SendUserInviteRequest(std::string_view inviteCode, const Action& onSuccess = {},
                               const TextAction& onFail = {});
    void SendUserLogoutRequest(std::string_view reason, const Action& onSuccess = {},
                               const Action& onFail = {});
    void SendWordCheckRequest(std::string_view content, const Action& onSuccess = {},
                              const Action& onFail = {});
    void SendAuthUserBlackRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Ranks
    void GameRankStartGame() { m_startGameTime = GetCurrentTime(); }
    /// 0 until `GameRankStartGame`.
    std::int64_t StartGameTime() const { return m_startGameTime; }
    void GameRankUploadNewScore(int score) { Upload(RankType::score, score); }
    void GameRankUploadNewLevel(int level) { Upload(RankType::level, level); }
    void GameRankUploadPlayTime(int seconds) { Upload(RankType::time, seconds); }
    void GameRankUploadgrandLevel(int level) { Upload(RankType::grand_level, level); }
    void GameRankUploadrightLevel(int level) { Upload(RankType::right_level, level); }
    void UploadBestGameRank(std::int64_t startTime, int score, RankType type, const Action& onSuccess = {},
                            const Action& onFail = {});
    void SendGameRankRequest(const GameRankUploadInfo& info, const Action& onSuccess = {},
                             const Action& onFail = {});
    /// These two also write the "USERRANKINFO_" data nodes.
    void SendGameRankUserRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameRankUserEnglishRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameLevel_GetRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameRightLevel_GetRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Ads and promoted apps
    /// `onSuccess` is told how often the server has seen this request id.
    void SendAdRequestRequest(std::string_view requestId, std::string_view ecpm,
                              const ActionOf<int>& onSuccess = {}, const Action& onFail = {});
    /// These two apply the ad-risk level that the server answers.
    void SendAdReportRequest(const AdReport& report, const Action& onSuccess = {}, const Action& onFail = {});
    void SendAdRickRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendPromotionAppsListRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Red packets of play: a start opens the packet's task, an end closes it
    void SendGameStartLevelFourInOneRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameEndLevelPassPacketRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameEndLevelPassPacketRequest(const PlayEnd& end, const Action& onSuccess, const Action& onFail);
    void SendGameEndLevelFourInOneRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameStartLuckPacketRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameEndLuckPacketRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameStartRandomPacketRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameEndRandomPacketRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGameEndRandomPacketRequest(const PlayEnd& end, const Action& onSuccess, const Action& onFail);

    // Asking for a task's key and id
    void SendTaskContinueRightCheckRequest(const Action& onSuccess, const Action& onFail,
                                           std::string_view key);
    void SendTaskGetLuckyPocket2Request(const Action& onSuccess = {}, const Action& onFail = {});
    void SendGetTaskIdRandomDoubleRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_GetDailyPickKeyAndIDRequest(const Action& onSuccess, const Action& onFail,
                                              std::string_view key);
    void SendTask_WithDrawADRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Claiming a finished task
    void SendTaskSubmitNormalTakeRequest(const Action& onSuccess, const Action& onFail, std::string_view key,
                                         std::string_view id);
    void SendTaskSubmit_GrandLevelRequest(const Action& onSuccess, const Action& onFail, std::string_view key,
                                          std::string_view id);
    void SendTask_Submit_DailyPickRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendWithDrawDailyLoginSubmitRequest(const Action& onSuccess, const Action& onFail,
                                             std::string_view key, std::string_view id);
    void SendWithdrawDailyTaskSubmitRequest(const Action& onSuccess, const Action& onFail,
                                            std::string_view key, std::string_view id);
    void SendWithdrawLuckyCritTaskSubmitRequest(const Action& onSuccess, const Action& onFail,
                                                std::string_view key, std::string_view id);

    // Having a watched ad verified and paid; its task is taken from `NetData`
    void SendTaskQiangTanGuangGaoAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskLevelPassAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskLevelPassAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                          const AdVerification& ad);
    void SendTaskDailyLoginAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskEveryDay1stAboardAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskDailyWithDrawAdREwardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskRandomAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskRandomAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                       const AdVerification& ad);
    void SendTaskLuckyCritAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskSpinWheelAdRewardRequest(const Action& onSuccess, const Action& onFail,
                                          std::string_view space);
    void SendTaskLevel4in1AdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_DailyPick_AdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_WithDrawAD_AdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskLuckAdRewardRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Withdrawal
    void SendWithdrawProductsRequest(const Action& onSuccess = {}, const Action& onFail = {},
                                     ProductType productType = ProductType::wechat);
    void SendWithdrawProductAlipayRequest(const Action& onSuccess, const Action& onFail,
                                          ProductType productType);
    void SendCouponWithdrawProductsRequest(const Action& onSuccess, const Action& onFail,
                                           ProductType withdrawType);
    void SendCouponWithdrawProductsAliRequest(const Action& onSuccess, const Action& onFail,
                                              ProductType withdrawType);
    /// The wallet of the last coupon list that was asked for.
    ProductType CurrentWithDrawType() const { return m_currentWithDrawType; }
    void SetCurrentWithDrawType(ProductType type) { m_currentWithDrawType = type; }
    void SendWithdrawAccountInfoRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendWithdrawOrderRequest(std::int64_t productId, const Action& onSuccess = {},
                                  const Action& onFail = {});
    /// Goes on to the order, which takes over both actions. If the server names a limit, neither runs.
    void SendWithdrawOrderPreCheckRequest(std::int64_t productId, const Action& onSuccess = {},
                                          const Action& onFail = {});
    void SendContributionDegreeWithdrawRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Binding wallets, the phone and the identity card
    /// A declined binding still counts as a success: ask `NetData::BindSuccess` or `BindAlipaySuccess`.
    void SendWithdrawAccountBindWechatRequest(const WechatBinding& binding, const Action& onSuccess = {},
                                              const Action& onFail = {});
    void SendWithdrawAccountBindAlipayRequest(std::string_view realName, std::string_view idNo,
                                              std::string_view aliAccount, const Action& onSuccess = {},
                                              const Action& onFail = {});
    void SendTaskWithDrawBindPhoneSyRequest(const Action& onSuccess, const Action& onFail,
                                            std::string_view token);
    void SendTaskWithDrawBindPhoneTicket_PostRequest(const Action& onSuccess, const Action& onFail,
                                                     std::string_view phoneNum);
    /// Binds the number that the last code was sent to.
    void SendTaskWithDrawBindPhone_PostRequest(const Action& onSuccess, const Action& onFail,
                                               std::string_view ticket);
    void SendTask_YoungAgeLimit_PostRequest(const Action& onSuccess, const TextAction& onFail,
                                            std::string_view name, std::string_view idNo);
    /// The answer goes to `YoungAgeMgr`.
    void SendTask_YoungAgeLimit_GetRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendAccountBindIdCardRequest(std::string_view name, std::string_view idNum,
                                      const Action& onSuccess = {}, const Action& onFail = {});
    void SendUserIdCardAuthenticationRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Reward features
    void SendTaskDailyLoginRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskEveryDay1stAboardRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskInspire_TimesRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskLucky_critRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendLotteryDrawInfoRequest(const Action& onSuccess = {}, const Action& onFail = {});
    /// When the wheel's information was last asked for, in Unix seconds.
    std::uint32_t TimeStampSend_LotteryDrawInfo() const { return m_lotteryDrawInfoSentAt; }
    void SendLotteryDrawRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendLotteryDrawAwardMoneyRequest(std::string_view awardId, const Action& onSuccess = {},
                                          const Action& onFail = {});
    void SendSavingBoxRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendSavingBoxReceiveRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTaskGrand_Level_GetRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_DailyPickRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_Daily_Task_GetRequest(const Action& onSuccess = {}, const Action& onFail = {});

    // Invitation
    void SendInviteContributionDegreesRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_UserFriendDividendRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendTask_UserFriendDividendGetMoneyRequest(const Action& onSuccess = {}, const Action& onFail = {});
    void SendUserInviteFriendsRequest(const Action& onSuccess = {}, const Action& onFail = {});

private:
    void OnSingletonInit() override;
    /// Whatever its name says, it runs once, after two minutes.
    void RefreshInfoPer30senconds();
    void Upload(RankType type, int score) { UploadBestGameRank(m_startGameTime, score, type); }
    void RequestRankEntries(std::string_view language, const Action& onSuccess, const Action& onFail);

    std::unique_ptr<CommonParams> m_common;
    std::unique_ptr<RequestPipeline> m_pipeline;
    std::unique_ptr<LoginChain> m_login;

    std::int64_t m_startGameTime = 0;
    std::uint32_t m_lotteryDrawInfoSentAt = 0;
    std::string m_phoneNum;
    ProductType m_currentWithDrawType = ProductType::wechat;
    /// The wallet that each product list was last asked for, as the wire names it.
    struct {
        std::string_view products, productsAlipay, coupons, couponsAlipay;
    } m_wallets;
};

} // namespace sorrelwick
