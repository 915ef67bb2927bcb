#include "net/Families.h"

#include "net/records/AdRecords.h"
#include "net/records/InviteRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WithdrawRecords.h"

namespace sorrelwick::test {

namespace {

using Net = HTTPNetMgr;
using Sender = Family::Sender;
using enum ProductType;

/// Senders that take only the two actions, their arguments before them, and their arguments after them.
Sender Plain(void (Net::*send)(const Action&, const Action&)) {
    return send;
}
Sender First(auto send, auto... arguments) {
    return [=](Net& net, const Action& ok, const Action& fail) { (net.*send)(arguments..., ok, fail); };
}
Sender Last(auto send, auto... arguments) {
    return [=](Net& net, const Action& ok, const Action& fail) { (net.*send)(ok, fail, arguments...); };
}

template <auto Slot>
const Envelope* In() {
    return (NetData::Instance().*Slot).Get();
}
template <class Event>
constexpr auto Fires = &NetFixture::Listen<Event>;
constexpr std::nullptr_t NotStored = nullptr, NoEvent = nullptr;

constexpr Report Silent{};
constexpr Report ByEvent{true};
constexpr Report Floats{false, Refusal, "网络消息失败", "网络超时"};
constexpr Report ByEventAndFloats{true, Refusal, "网络消息失败", "网络超时"};
constexpr Report ByEventAndFloatsRefusal{true, Refusal};
constexpr Report FloatsOutcome{false, Refusal, "ResponseFail", "TimeOutFail"};

constexpr auto IdNumber = "110101199003077774";
/// From the openssl command line.
const std::string EncipheredId = "N0RCNEVCNThENkFGNkE5MEU3QjAxREIyOTFENjJFRTYxRTUwNzJGQUVERTExQTFC";

std::string Start(std::string key) {
    return R"(POST auth/game/play/start {"task_key":")" + key + R"("})";
}
std::string End(std::string query, std::string id, std::string key, std::string gyroscope,
                std::string screen) {
    return "POST auth/game/play/end" + query + R"( {"play_time":"1500","task_id":")" + id +
           R"(","task_key":")" + key + R"(","touch_gyroscope":")" + gyroscope + R"(","touch_screen":")" +
           screen + R"("})";
}
std::string Submit(std::string key, std::string id) {
    return "POST auth/task/submit/" + key + " position=reward taskKey=" + key + " task_id=" + id;
}
std::string Verify(std::string space, std::string key, std::string id) {
    return "POST auth/ad/inspire/verify ad_master=gromore ad_space=" + space +
           " finish=1 play_time=700 task_id=" + id + " task_key=" + key;
}

} // namespace

// clang-format off
std::vector<Family> AllFamilies() {
    using D = NetData;
    return {
        {Plain(&Net::SendVersionCheckRequest), "GET version/check",
         In<&D::MsgReceive_VersionCheck>, Fires<HTTPMsgReceive_VersionCheckEventArgs>, ByEvent,
         R"({"update_flag": true, "force_flag": 1, "ver_link": "https://a.test/", "title": "T", "ver_desc": "D"})",
         {"force update https://a.test/|T|D"}},
        {Plain(&Net::SendLoginVisitorRequest), "POST login/visitor",
         In<&D::MsgReceive_LoginVisitor>, Fires<HTTPMsgReceive_LoginVisitorEventArgs>, ByEvent,
         R"({"open_uid": "open-1", "uid": 12345})",
         {"notice 提示|当前网络不佳，请检查网络后再连接|重新连接", "logged in", "0.1 auth/user/info", "0.2 auth/user/info"}},
        {Plain(&Net::SendUserInfoRequest), "GET auth/user/info",
         In<&D::MsgReceive_UserInfo>, Fires<HTTPMsgReceive_UserInfoEventArgs>, ByEvent,
         R"({"ad_info": {"daily_inspire_num": 2000}})", {"forbid 5", "refresh"}},
        {First(&Net::SendUserRiskCheckRequest), "GET auth/user/risk/check", NotStored, NoEvent, Silent},
        {[](Net& net, auto& ok, auto& fail) { net.SendUserInviteRequest("C1", ok, [=](auto&) { fail(); }); },
         "POST auth/user/invite invite_code=C1",
         In<&D::MsgReceive_UserInvite>, Fires<HTTPMsgReceive_UserInviteEventArgs>, ByEvent,
         "true", {"0.1 auth/user/info"}},
        {First(&Net::SendUserLogoutRequest, "bored"), "POST auth/user/logoff reason=bored",
         In<&D::MsgReceive_UserLogout>, Fires<HTTPMsgReceive_UserLogoutEventArgs>, ByEvent},
        {First(&Net::SendWordCheckRequest, "你好"), "POST word/check content=你好",
         In<&D::MsgReceive_WordCheck>, Fires<HTTPMsgReceive_WordCheckEventArgs>, ByEvent},
        {Plain(&Net::SendAuthUserBlackRequest), "POST auth/user/black reason_type=8",
         In<&D::MsgReceive_AuthUserBlack>, Fires<HTTPMsgReceive_AuthUserBlackEventArgs>, ByEvent},

        {First(&Net::UploadBestGameRank, 5, 25, RankType::level),
         R"(POST auth/game/rank/v1 {"end_time":1772452800,"rank_type":"level","score":25,"start_time":5,)"
         R"("time_type":null})",
         In<&D::MsgReceive_GameRank>, Fires<HTTPMsgReceive_GameRankEventArgs>, ByEvent},
        {Plain(&Net::SendGameRankUserRequest), "GET auth/game/rank/user language=cn",
         In<&D::MsgReceive_GameRankUser>, Fires<HTTPMsgReceive_GameRankUserEventArgs>, ByEvent,
         "null", {"refresh"}},
        {Plain(&Net::SendGameLevel_GetRequest), "GET auth/game/rank/user language=cn rank_type=level",
         In<&D::MsgReceive_GameLevelUser>, NoEvent, Silent},
        {Plain(&Net::SendGameRightLevel_GetRequest), "GET auth/game/rank/user language=cn rank_type=grand_level",
         In<&D::MsgReceive_GameLevelRightUser_Get>, NoEvent, Silent},

        {[](Net& net, auto& ok, auto& fail) {
             net.SendAdRequestRequest("r1", "9.5", [=](int count) { count == 2 ? ok() : fail(); }, fail);
         },
         "POST auth/ad/request ecpm=9.5 id=r1", NotStored, NoEvent, Silent, "2"},
        {First(&Net::SendAdReportRequest, AdReport{"m", "s", "t", "shown", "9.5"}),
         "POST auth/ad/report ad_master=m ad_space=s ad_status=shown ad_type=t ecpm=9.5",
         NotStored, NoEvent, Silent, R"({"ad_risk_level": 100})", {"forbid 100"}},
        {Plain(&Net::SendAdRickRequest), "GET auth/ad/risk",
         NotStored, NoEvent, Silent, R"({"ad_risk_level": 0})", {"unlock"}},
        {Plain(&Net::SendPromotionAppsListRequest), "GET auth/game/website/list game_cp_type=0",
         In<&D::MsgReceive_PromotionAppsList>, Fires<HTTPMsgReceive_PromotionAppsListEventArgs>, ByEvent},

        {Plain(&Net::SendGameStartLevelFourInOneRequest), Start("a_level_reward"),
         In<&D::MsgReceive_GameStartLevelFourInOne>, Fires<HTTPMsgReceive_GameStartLevelFourInOneEventArgs>,
         ByEvent, R"({"user_task_info": {"task_id": "L1"}})"},
        {Plain(&Net::SendGameEndLevelPassPacketRequest),
         End(" task_id=L1", "L1", "a_level_reward", "1;1;1", "542.5;1236;1"),
         In<&D::MsgReceive_GameEndLevelPassPacket>, Fires<HTTPMsgReceive_GameEndLevelPassPacketEventArgs>,
         ByEvent, "null", {"0.5 auth/user/info"}},
        {Plain(&Net::SendGameEndLevelFourInOneRequest), End("", "", "a_level_reward", "1;1;1", "542.5;1236;1"),
         In<&D::MsgReceive_GameEndLevelFourInOne>, Fires<HTTPMsgReceive_GameEndLevelFourInOneEventArgs>, ByEvent},
        {Plain(&Net::SendGameStartLuckPacketRequest), Start("a_lucky_red_packet"),
         In<&D::MsgReceive_GameStartLuckPacket>, Fires<HTTPMsgReceive_GameStartLuckPacketEventArgs>, ByEvent,
         R"({"user_task_info": {"task_id": "K1"}})", {"0.1 auth/user/info"}},
        {Plain(&Net::SendGameEndLuckPacketRequest),
         End(" task_id=K1", "", "a_lucky_red_packet", "2;2;2", "543.5;1237;2"),
         In<&D::MsgReceive_GameEndLuckPacket>, Fires<HTTPMsgReceive_GameEndLuckPacketEventArgs>, ByEvent,
         "null", {"0.5 auth/user/info"}},
        {Plain(&Net::SendGameStartRandomPacketRequest), Start("a_bubble_red_packet"),
         In<&D::MsgReceive_GameStartRandomPacket>, Fires<HTTPMsgReceive_GameStartRandomPacketEventArgs>, ByEvent,
         R"({"user_task_info": {"task_id": "B1"}})"},
        {Plain(&Net::SendGameEndRandomPacketRequest),
         End(" task_id=B1", "B1", "a_bubble_red_packet", "0;0;0", "541.5;1235;0"),
         In<&D::MsgReceive_GameEndRandomPacket>, Fires<HTTPMsgReceive_GameEndRandomPacketEventArgs>, ByEvent,
         "null", {"0.5 auth/user/info"}},

        {Plain(&Net::SendTaskDailyLoginRequest), "GET auth/task/daily/login",
         In<&D::MsgReceive_TaskDailyLogin>, Fires<HTTPMsgReceive_TaskDailyLoginEventArgs>, ByEvent,
         R"({"ad_task": {"key": "login_ad", "task_id": "D1"}})"},
        {Plain(&Net::SendTaskEveryDay1stAboardRequest), "GET auth/task/a_daily_reward taskKey=a_daily_reward",
         In<&D::MsgReceive_TaskEveryDay1stAboard>, Fires<HTTPMsgReceive_TaskEveryDay1stAboardEventArgs>, ByEvent,
         R"({"key": "first", "task_id": "F1"})"},
        {Plain(&Net::SendTaskInspire_TimesRequest), "GET auth/task/inspire_times",
         In<&D::MsgReceive_TaskInspire_Times>, Fires<HTTPMsgReceive_TaskInspire_TimesEventArgs>, ByEvent,
         R"({"ad_task": {"key": "times_ad", "task_id": "I1"}})"},
        {Plain(&Net::SendTaskLucky_critRequest), "GET auth/task/lucky_crit",
         In<&D::MsgReceive_TaskLucky_crit>, Fires<HTTPMsgReceive_TaskLucky_critEventArgs>, ByEvent,
         R"({"ad_task": {"key": "unused", "task_id": "C1"}})"},
        {Plain(&Net::SendLotteryDrawInfoRequest), "GET auth/lottery/draw/info",
         In<&D::MsgReceive_LotteryDrawInfo>, Fires<HTTPMsgReceive_LotteryDrawInfoEventArgs>, Silent},
        {Plain(&Net::SendLotteryDrawRequest), "POST auth/lottery/draw",
         In<&D::MsgReceive_LotteryDraw>, Fires<HTTPMsgReceive_LotteryDrawEventArgs>, Silent},
        {First(&Net::SendLotteryDrawAwardMoneyRequest, "5"), "POST auth/lottery/draw/award/money award_id=5",
         In<&D::MsgReceive_LotteryDrawAwardMoney>, Fires<HTTPMsgReceive_LotteryDrawAwardMoneyEventArgs>, Silent},
        {Plain(&Net::SendSavingBoxRequest), "GET auth/savingbox",
         In<&D::MsgReceive_SavingBox>, Fires<HTTPMsgReceive_SavingBoxEventArgs>, ByEvent},
        {Plain(&Net::SendSavingBoxReceiveRequest), "POST auth/savingbox/receive",
         In<&D::MsgReceive_SavingBoxReceive>, Fires<HTTPMsgReceive_SavingBoxReceiveEventArgs>, ByEvent,
         "true", {"0.0 auth/savingbox", "1.0 auth/user/info"}},
        {Plain(&Net::SendTaskGrand_Level_GetRequest), "GET auth/task/grand_level",
         In<&D::TaskGrand_Level_GetData>, Fires<HTTPMsgReceive_TaskGrand_Level_GetEventArgs>, ByEvent},
        {Plain(&Net::SendTask_DailyPickRequest), "GET auth/task/daily_pick",
         In<&D::MsgRecieve_DailyPick>, Fires<HTTPMsgReceive_DailyPickEventArgs>, ByEvent,
         R"({"ad_task": {"key": "pick_ad", "task_id": "P1"}})"},
        {Plain(&Net::SendTask_Daily_Task_GetRequest), "GET auth/task/daily_task",
         In<&D::MsgRecieve_UserDailyTask>, Fires<HTTPMsgReceive_TaskDailyEventArgs>, ByEvent},

        {Last(&Net::SendTaskContinueRightCheckRequest, "a_ex1"), "GET auth/task/a_ex1 taskKey=a_ex1",
         NotStored, NoEvent, Silent, R"({"key": "streak", "task_id": "S1"})"},
        {Plain(&Net::SendTaskGetLuckyPocket2Request), "GET auth/task/a_lucky_red_packet2",
         In<&D::MsgReceive_QiangTanGuangGao>, NoEvent, Silent, R"({"key": "forced", "task_id": "Q1"})"},
        {Plain(&Net::SendGetTaskIdRandomDoubleRequest), "GET auth/task/a_bubble_gkjl_red_packet pre_task_id=B1",
         In<&D::MsgReceive_GetTaskIdRandomDouble>, Fires<HTTPMsgReceive_GetTaskIdRandomDoubleEventArgs>, ByEvent,
         R"({"key": "unused", "task_id": "B2"})"},
        {Last(&Net::SendTask_GetDailyPickKeyAndIDRequest, "a_pick"), "GET auth/task/a_pick",
         In<&D::MsgRecieve_DailyPickKeyAndID>, NoEvent, Floats, R"({"key": "pick", "task_id": "P2"})"},
        {Plain(&Net::SendTask_WithDrawADRequest), "GET auth/task/a_withdraw_ad",
         In<&D::MsgReceive_MsgRecieve_WithDrawAD>, Fires<HTTPMsgRecieve_WithDrawADEventArgs>,
         {true, Refusal, "网络错误", "网络超时"}, R"({"key": "cash_ad", "task_id": "W1"})"},

        {Last(&Net::SendTaskSubmitNormalTakeRequest, "k", "1"), Submit("k", "1"), NotStored, NoEvent, Floats},
        {Last(&Net::SendTaskSubmit_GrandLevelRequest, "k", "2"), Submit("k", "2"),
         NotStored, Fires<HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs>,
         {false, "网络错误", "网络消息失败", "网络超时"}, "null", {"0.0 auth/task/grand_level"}},
        {Plain(&Net::SendTask_Submit_DailyPickRequest), Submit("pick", "P2"),
         NotStored, NoEvent, Floats, "null", {"0.0 auth/user/info"}},
        {Last(&Net::SendWithDrawDailyLoginSubmitRequest, "k", "3"), Submit("k", "3"),
         In<&D::MsgReceive_WithDrawDailyLoginSubmit>, Fires<HTTPMsgReceive_WithDrawDailyLoginSubmitEventArgs>,
         ByEvent},
        {Last(&Net::SendWithdrawDailyTaskSubmitRequest, "k", "4"), Submit("k", "4"),
         In<&D::MsgReceive_WithdrawDailyTaskSubmit>, Fires<HTTPMsgReceive_WithdrawDailyTaskSubmitEventArgs>,
         ByEvent},
        {Last(&Net::SendWithdrawLuckyCritTaskSubmitRequest, "k", "5"), Submit("k", "5"),
         In<&D::MsgReceive_WithdrawLuckyCritTaskSubmit>, Fires<HTTPMsgReceive_WithdrawLuckyCritTaskSubmitEventArgs>,
         ByEventAndFloatsRefusal, "null", {"0.0 auth/task/lucky_crit"}},

        {Plain(&Net::SendTaskQiangTanGuangGaoAdRewardRequest), Verify("QiangTan", "forced", "Q1"),
         NotStored, NoEvent, Silent, R"({"gold_got": 19})", {"float row 12: 1"}},
        {Plain(&Net::SendTaskLevelPassAdRewardRequest), Verify("level", "streak", "S1"),
         In<&D::MsgReceive_TaskLevelPassAdReward>, Fires<HTTPMsgReceive_TaskLevelPassAdRewardEventArgs>, ByEvent,
         "null", {"0.5 auth/user/info"}},
        {Plain(&Net::SendTaskDailyLoginAdRewardRequest), Verify("DailyLogin", "login_ad", "D1"),
         In<&D::MsgReceive_TaskDailyLoginAdReward>, Fires<HTTPMsgReceive_TaskDailyLoginAdRewardEventArgs>, ByEvent},
        {Plain(&Net::SendTaskEveryDay1stAboardAdRewardRequest), Verify("aboard", "first", "F1"),
         In<&D::MsgReceive_TaskEveryDay1stAboardAdReward>,
         Fires<HTTPMsgReceive_TaskEveryDay1stAboardAdRewardEventArgs>, ByEvent},
        {Plain(&Net::SendTaskDailyWithDrawAdREwardRequest), Verify("dailywithdraw", "times_ad", "I1"),
         In<&D::MsgReceive_TaskDailyWithDrawAdREward>, Fires<HTTPMsgReceive_TaskDailyWithDrawAdREwardEventArgs>,
         ByEvent},
        {Plain(&Net::SendTaskRandomAdRewardRequest), Verify("random", "a_bubble_gkjl_red_packet", "B2"),
         In<&D::MsgReceive_TaskRandomAdReward>, Fires<HTTPMsgReceive_TaskRandomAdRewardEventArgs>, ByEvent,
         "null", {"0.5 auth/user/info"}},
        {Plain(&Net::SendTaskLuckyCritAdRewardRequest), Verify("Crit", "a_lucky_crit_ad", "C1"),
         In<&D::MsgReceive_TaskLuckyCritAdReward>, Fires<HTTPMsgReceive_TaskLuckyCritAdRewardEventArgs>, ByEvent},
        {Last(&Net::SendTaskSpinWheelAdRewardRequest, "wheel"), Verify("wheel", "", ""),
         In<&D::MsgReceive_TaskSpinWheelAdReward>, Fires<HTTPMsgReceive_TaskSpinWheelAdRewardEventArgs>, ByEvent},
        {Plain(&Net::SendTaskLevel4in1AdRewardRequest), Verify("level", "a_level_reward", "L1"),
         In<&D::MsgReceive_TaskLevel4in1AdReward>, Fires<HTTPMsgReceive_TaskLevel4in1AdRewardEventArgs>, ByEvent,
         "null", {"1.0 auth/user/info"}},
        {Plain(&Net::SendTask_DailyPick_AdRewardRequest), Verify("DailyPick", "pick_ad", "P1"),
         NotStored, Fires<HTTPMsgRecieve_DailyPickADRewardEventArgs>, ByEvent},
        {Plain(&Net::SendTask_WithDrawAD_AdRewardRequest), Verify("withdrawad", "cash_ad", "W1"),
         In<&D::MsgReceive_MsgRecieve_WithDrawAD_AdReward>, Fires<HTTPMsgRecieve_WithDrawAD_AdRewardEventArgs>,
         ByEvent},
        {Plain(&Net::SendTaskLuckAdRewardRequest), Verify("luck", "a_lucky_red_packet", "K1"),
         In<&D::MsgReceive_TaskLuckAdReward>, Fires<HTTPMsgReceive_TaskLuckAdRewardEventArgs>, ByEvent,
         "null", {"1.0 auth/user/info"}},

        {Last(&Net::SendWithdrawProductsRequest, wechat),
         "GET auth/withdraw/products product_type=wxpay_without_idcard",
         In<&D::MsgReceive_WithdrawProducts>, Fires<HTTPMsgReceive_WithdrawProductsEventArgs>, ByEvent,
         "[]", {"0.0 auth/user/info"}},
        {Last(&Net::SendWithdrawProductAlipayRequest, alipay), "GET auth/withdraw/products product_type=alipay",
         In<&D::MsgReceive_WithdrawProductsAlipay>, Fires<HTTPMsgReceive_WithdrawProductsAlipayEventArgs>, ByEvent,
         "[]", {"refresh"}},
        {Last(&Net::SendCouponWithdrawProductsRequest, wechat),
         "GET auth/redpacket/coupon/withdraw/products withdraw_type=wxpay",
         In<&D::MsgReceive_CouponWithdrawProducts>, Fires<HTTPMsgReceive_CouponWithdrawProductsEventArgs>, ByEvent,
         "[]", {"refresh"}},
        {Last(&Net::SendCouponWithdrawProductsAliRequest, alipay),
         "GET auth/redpacket/coupon/withdraw/products withdraw_type=alipay",
         In<&D::MsgReceive_CouponWithdrawProductsAli>, Fires<HTTPMsgReceive_CouponWithdrawProductsAliEventArgs>,
         ByEvent, "[]", {"refresh"}},
        {Plain(&Net::SendWithdrawAccountInfoRequest), "GET auth/withdraw/account/info",
         In<&D::MsgReceive_WithdrawAccountInfo>, Fires<HTTPMsgReceive_WithdrawAccountInfoEventArgs>, ByEvent,
         "null", {"0.3 auth/user/info"}},
        {First(&Net::SendWithdrawOrderRequest, 5'000'000'000), "POST auth/withdraw/order product_id=5000000000",
         In<&D::MsgReceive_WithdrawOrder>, Fires<HTTPMsgReceive_WithdrawOrderEventArgs>, ByEventAndFloatsRefusal,
         "false", {"0.1 auth/withdraw/products", "0.2 auth/user/info"}},
        // A passed check leaves the actions to the order, which fails here like every follow-up.
        {[](Net& net, auto& ok, auto& fail) {
             net.SendWithdrawOrderPreCheckRequest(3, {}, [=] {
                 NetData::Instance().MsgReceive_WithdrawOrderPreCheck ? ok() : fail();
             });
         },
         "POST auth/withdraw/order/pre/check product_id=3",
         In<&D::MsgReceive_WithdrawOrderPreCheck>, Fires<HTTPMsgReceive_WithdrawOrderPreCheckEventArgs>, ByEvent,
         R"({"no_limit": true})", {"0.0 auth/withdraw/order"}},
        {Plain(&Net::SendContributionDegreeWithdrawRequest), "POST auth/user/invite/contribution/degree/withdraw",
         In<&D::MsgReceive_ContributionDegreeWithdraw>, Fires<HTTPMsgReceive_ContributionDegreeWithdrawEventArgs>,
         ByEventAndFloatsRefusal, "30"},

        {First(&Net::SendWithdrawAccountBindWechatRequest, WechatBinding{"tok", "张三", "nick", "pic", IdNumber, "o1"}),
         "POST auth/withdraw/account/bind/wx access_token=tok id_no=" + EncipheredId +
             " open_id=o1 real_name=张三 wx_avatar=pic wx_nickname=nick",
         In<&D::MsgReceive_WithdrawAccountBindWechat>, Fires<HTTPMsgReceive_WithdrawAccountBindWechatEventArgs>,
         {true, "该微信已被其他账号绑定", "绑定微信失败", "绑定微信失败"},
         "true", {"count bind_wechat_success", "refresh", "0.1 auth/withdraw/account/info"}},
        {First(&Net::SendWithdrawAccountBindAlipayRequest, "张三", IdNumber, "ali"),
         "POST auth/withdraw/account/bind/alipay ali_account=ali id_no=110101199003077774 real_name=张三",
         In<&D::MsgReceive_WithdrawAccountBindAlipay>, Fires<HTTPMsgReceive_WithdrawAccountBindAlipayEventArgs>,
         {true, "该微信已被其他账号绑定", "绑定支付宝失败", "绑定支付宝失败"},
         "true", {"0.1 auth/withdraw/account/info"}},
        {Last(&Net::SendTaskWithDrawBindPhoneSyRequest, "tok"), "POST auth/withdraw/account/bind/phone_sy token=tok",
         NotStored, Fires<HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs>, FloatsOutcome, "false"},
        {Last(&Net::SendTaskWithDrawBindPhoneTicket_PostRequest, "13812345678"),
         "POST auth/withdraw/account/phone/ticket area_code=86 phone=13812345678 type=sms",
         NotStored, Fires<HTTPMsgReceive_TaskWithDrawBindPhoneTicketEventArgs>, FloatsOutcome},
        {Last(&Net::SendTaskWithDrawBindPhone_PostRequest, "1234"),
         "POST auth/withdraw/account/bind/phone phone=13812345678 ticket=1234",
         NotStored, Fires<HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs>, FloatsOutcome,
         "true", {"0.3 auth/withdraw/account/info"}},
        {[](Net& net, auto& ok, auto& fail) {
             net.SendTask_YoungAgeLimit_PostRequest(ok, [=](auto&) { fail(); }, "张三", IdNumber);
         },
         "POST auth/withdraw/account/bind/id_card id_no=" + EncipheredId + " real_name=张三",
         In<&D::MsgRecieve_YoungAgeLimit>, Fires<HTTPMsgRecieve_YoungAgeLimitEventArgs>, ByEvent,
         "true", {"0.0 auth/withdraw/products"}},
        {Plain(&Net::SendTask_YoungAgeLimit_GetRequest), "GET auth/user/id_card/anti_addiction",
         NotStored, NoEvent, Silent, R"({"age": 15})", {"age 15"}},
        {First(&Net::SendAccountBindIdCardRequest, "张三", ""), "POST auth/account/bind/id_card id_no= real_name=张三",
         In<&D::MsgReceive_AccountBindIdCard>, Fires<HTTPMsgReceive_AccountBindIdCardEventArgs>, ByEventAndFloats,
         "null", {"0.1 auth/user/id_card/authentication"}},
        {Plain(&Net::SendUserIdCardAuthenticationRequest), "GET auth/user/id_card/authentication",
         In<&D::MsgReceive_UserIdCardAuthentication>, Fires<HTTPMsgReceive_UserIdCardAuthenticationEventArgs>,
         ByEvent, R"({"result": 1})",
         {"0.1 auth/withdraw/account/info", "0.2 auth/redpacket/coupon/withdraw/products",
          "0.2 auth/withdraw/products"}},

        {Plain(&Net::SendInviteContributionDegreesRequest), "GET auth/user/invite/contribution/degrees",
         In<&D::MsgReceive_InviteContributionDegrees>, Fires<HTTPMsgReceive_InviteContributionDegreesEventArgs>,
         ByEvent},
        {Plain(&Net::SendTask_UserFriendDividendRequest), "GET auth/user/friend_dividend",
         In<&D::MsgRecieve_UserFriendDividend>, Fires<HTTPMsgRecieve_UserFriendDividendEventArgs>, ByEvent},
        {Plain(&Net::SendTask_UserFriendDividendGetMoneyRequest), "POST auth/user/friend_dividend",
         NotStored, Fires<HTTPMsgReceive_UserFriendDividendGetMoneyEventArgs>, ByEventAndFloats},
        {Plain(&Net::SendUserInviteFriendsRequest), "GET auth/user/invite/friends",
         In<&D::MsgReceive_UserInviteFriends>, Fires<HTTPMsgReceive_UserInviteFriendsEventArgs>, ByEvent},
    };
}
// clang-format on

} // namespace sorrelwick::test
