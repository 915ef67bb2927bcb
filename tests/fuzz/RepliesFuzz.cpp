/*
 * Feeds altered server replies to the client and then reads what it stored, to find replies that
 * make it throw. MakeSeeds plays the requests against the local server through RecordingTransport
 * and keeps the answers; Try replays an input's lines through ScriptedTransport, runs the client
 * for a while and calls the getters. Both sides agree on a format: three choice bytes, for first
 * request, second request and full store, then one reply per line. MakeSeeds must run before Try,
 * because it also takes the copy of the full store.
 */
#include "fuzz/Fuzz.h"
#include "kernel/text/Split.h"
#include "net/Families.h"
#include "platform/http/HttpWorker.h"

namespace sorrelwick::test {
namespace {

/// Talks to the real server, one request at a time, and keeps the replies.
struct RecordingTransport final : IHttpTransport {
    void Start(std::shared_ptr<HttpExchange> exchange) override {
        // The pointer is passed on as a copy, since the loop and the recording below still need
        // the exchange. Waiting here keeps the replies in the order of their requests.
        worker.Start(exchange);
        while (!exchange->isFinished)
            std::this_thread::yield();
        replies.push_back(exchange->response.body);
    }

    HttpWorker worker;
    Lines replies;
};

/// Answers at once with the replies it was given, and fails the requests after those.
struct ScriptedTransport final : IHttpTransport {
    explicit ScriptedTransport(Lines script) : replies(std::move(script)) {}

    void Start(std::shared_ptr<HttpExchange> exchange) override {
        // Finishes the exchange before Start returns, so no thread is involved and an input runs
        // the same way each time. The counter moves only when a reply is handed out, so it stops
        // at the size of the list.
        exchange->Finish(sent < replies.size() ? HttpResponse{200, replies[sent++]} : HttpResponse{});
    }

    Lines replies;
    std::size_t sent = 0;
};

// Getters come as template arguments and are called in the order of the list, each with the same
// arguments. Their results are dropped: what matters is that no call throws.
template <auto... Getters>
void Ask(auto... arguments) {
    const auto ask = [&](auto getter) { (NetData::Instance().*getter)(arguments...); };
    (ask(Getters), ...);
}

// The list is kept by hand. A getter that is missing from it is not tried against altered replies
// unless the client calls it by itself.
void AskEveryGetter() {
    using D = NetData;
    Ask<&D::IsLogin, &D::OpenUid, &D::Uid, &D::NickName, &D::IpUserCount, &D::AvatarAddress, &D::InviteCode,
        &D::InviteLink, &D::IsBindInviteCode, &D::UserMoneyInfo_Coin, &D::CheckInInfo, &D::CouponInfo,
        &D::User_master_info, &D::PlayerAccountGold, &D::PlayerAccountGoldStr, &D::PlayerAccountMoney,
        &D::PlayerAccountCoupon, &D::PlayerAccountCouponNumInt, &D::PlayerAccountCouponNum, &D::CouponMoney,
        &D::CouponBalance, &D::ContiouneCheckIn, &D::TodayCheckNum, &D::TodayHasCheckIn,
        &D::TodayCheckNotEnough, &D::CurrentLevel, &D::GetTotalLevel, &D::GetTotalRightLevel,
        &D::WechatNickName, &D::WechatAccount, &D::AlipayAccount, &D::HasWithDrawTimer, &D::IsBindWechat,
        &D::IsBindPhone, &D::IsBindAlipay, &D::IsBindIdCard, &D::BindSuccess, &D::BindDesc,
        &D::BindAlipaySuccess, &D::BindAlipayDesc, &D::ProductListWX, &D::ProductListAlipay,
        &D::CouponProductList, &D::CouponProductListAli, &D::GetWithDrawAdTaskKey, &D::GetWithDrawAdTaskID,
        &D::GetWithDrawAdReward, &D::GetWithDrawAdRewardCoupon, &D::TotalLevelPocketGetNum,
        &D::HaveLevelPocketNum, &D::HasNextPocket, &D::GameLevelReward4in1, &D::GameStartLevelKey,
        &D::GameStartLevelID, &D::LevelPassPacketTaskId, &D::LevelPassPacketTaskReward,
        &D::GetLevelRewardGold, &D::GetLevelGoldReward, &D::GetLevelCouponReward, &D::LuckPacketTaskId,
        &D::HasLuckPacket, &D::LuckTaskReward, &D::GetLuckPocketReward, &D::GetLuckPocketCoupon,
        &D::GetKey_QiangTanGuangGao, &D::GetID_QiangTanGuangGao, &D::RandomPacketTaskId, &D::HasRandomPacket,
        &D::RandomPacketTaskReward, &D::RandomDoublePacketTaskId, &D::RandomDoublePacketTaskReward,
        &D::RandomDoubleCouponTaskReward, &D::TaskDailyLoginID, &D::TaskDailyLoginKey, &D::TaskDailyLoginItem,
        &D::TodayDate, &D::HasGetAllDailyPocket, &D::DayInspirePocketADID, &D::DayInspirePocketADKey,
        &D::DayInspirePocket, &D::DayInspireRedDegree, &D::DayInspireGoldDegree, &D::CanOpenDayInspireRed,
        &D::CanOpenDayInspireGold, &D::TaskDailyAboardID, &D::TaskDailyAboardKey, &D::HasGetDailyPocket,
        &D::DailyAboardPocket, &D::GetDailyAboardPocketMoney, &D::LuckyCritID, &D::CurrentCritDegree,
        &D::LuckyCritPocket, &D::LuckyCritPocket1_IsOpened, &D::LuckyCritPocket2_IsOpened,
        &D::LuckyCritPocket3_IsOpened, &D::AllCritHasGet, &D::Get_LotteryDraw_award_id,
        &D::Get_LotteryDraw_award_num, &D::Get_LotteryDraw_award_type, &D::Get_LotteryDrawInfo_IsDataNull,
        &D::Get_LotteryDrawInfo_FreeNum, &D::Get_LotteryDrawInfo_TotalNum, &D::Get_LotteryDrawInfo_LeftNum,
        &D::TodayCanReceiveCoin, &D::TodayHasgCoin, &D::GetGrandLevelData, &D::TaskListItem_DailyTask,
        &D::GetDailyPickItemList, &D::GetExtraItem, &D::GetExtraCash, &D::DailyPick_HaveAdTime,
        &D::DailyPick_Ad_Key, &D::DailyPick_Ad_ID, &D::DailyPickItemKey, &D::DailyPickItemID,
        &D::InviteContributionDegreesData, &D::GetTotalContributionBalance, &D::FriendList, &D::GetFriendNum,
        &D::GetMyInviteCode, &D::GetWithdraw_dividend_Data>();
    // Takes indices below, inside and probably beyond the short lists that a reply holds, because
    // an altered reply can also leave a list shorter than its readers expect.
    for (const int index : {-1, 0, 1, 2, 7})
        Ask<&D::IsUnLocked, &D::IsNoNeedAds, &D::IsOpend, &D::GetDailyLoginMoney, &D::GetDayInspireMoney,
            &D::IsLuckyCritPocketOpened, &D::GetLuckCritPockMoney, &D::Get_LotteryDrawInfo_AwardIndex>(index);
}

/// An input chooses a first request, a second one that may build on it, and whether the store is empty or
/// full before them. Its lines answer these and whatever the client then asks by itself.
class Replies : public NetFixture {
protected:
    Replies() {
        // Init takes place 0, so the families start at 1. The lambda accepts and ignores the
        // further arguments that a Sender is called with.
        m_senders.push_back([](HTTPNetMgr& net, auto&...) { net.Init(); });
        for (const Family& family : AllFamilies())
            m_senders.push_back(family.send);
    }

    /// Plays every request against the local server, which also fills the store.
    Seeds MakeSeeds() {
        // This reference points into the installed transport, so it may be used only until another
        // one is installed, as Try does.
        Lines& replies = RunState::Install<IHttpTransport>(std::make_unique<RecordingTransport>()).replies;
        Seeds seeds;
        for (std::size_t sender = 0; sender < m_senders.size(); ++sender) {
            // One of the requests closes the account.
            Net().SendLoginVisitorRequest();
            Wait(0.5);
            // Drops the replies to the login, so that the seed begins with the answer to the
            // request it is about.
            replies.clear();

            m_senders[sender](Net(), {}, {});
            Wait(2);
            std::string lines;
            // The exchange leaves an empty list for the next round. Try splits at the same line
            // break, so a reply that contained one would come back as two.
            for (const std::string& reply : std::exchange(replies, {}))
                lines += reply + "\n";
            // For sender 3 the bytes are 3, 4 and 1: request 3, then request 4, on a full store.
            // After the last sender, sender + 1 equals the size, which Choose wraps to 0. Each
            // choice is a single byte, so this holds for fewer than 256 senders.
            seeds.push_back(FuzzInput::Of({sender, sender + 1, sender % 2}, lines));
        }
        // Copies only the ReplyStore part of the data, after all requests have left their replies
        // in it.
        m_fullStore = Data();
        EXPECT_TRUE(Data().MsgReceive_UserInviteFriends) << "The server still answered the last requests.";

        // The server refuses some of those requests, as they name tasks that it never gave out.
        for (std::size_t sender = 1; const Family& family : AllFamilies()) {
            const std::string success =
                R"({"status":1000,"desc":"","data":)" + std::string(family.data) + "}";
            // Holds one reply without a line break, so the first request gets the success and
            // those after it fail.
            seeds.push_back(FuzzInput::Of({sender, sender + 1, true}, success));
            ++sender;
        }
        return seeds;
    }

    void Try(FuzzInput input) {
        // Has to read the choices in the order in which MakeSeeds writes them. The remainder in
        // Choose makes any byte a valid sender, and an input that is too short chooses 0.
        const std::size_t first = input.Choose(m_senders.size()), second = input.Choose(m_senders.size());
        const bool isStoreFull = input.Choose(2);
        // Comes before the store is filled. An input that asks for an empty store relies on this
        // restart, as nothing else here clears what the last input left.
        Restart();
        RunState::Install<IHttpTransport>(std::make_unique<ScriptedTransport>(Split(input.Rest(), '\n')));
        if (isStoreFull)
            static_cast<ReplyStore&>(Data()) = m_fullStore;

        for (const std::size_t sender : {first, second}) {
            m_senders[sender](Net(), {}, {});
            // Eight frames of 0.25 seconds make 2 seconds, as long as MakeSeeds waited, so
            // requests that the client sends later by itself are reached too, at the cost of few
            // frames.
            for (int frame = 0; frame < 8; ++frame) {
                Clock().Advance(0.25);
                App().Step();
            }
        }
        // Comes last, because a bad reply may be stored without complaint and do harm only when it
        // is read.
        AskEveryGetter();
    }

    std::vector<Family::Sender> m_senders;
    ReplyStore m_fullStore;
};

TEST_F(Replies, AreRefusedOrSafeToUse) {
    // MakeSeeds is an argument, so it has finished, and the full store is there, before Fuzz tries
    // its first input.
    Fuzz(*this, MakeSeeds(), [this](FuzzInput input) { Try(input); });
}

} // namespace
} // namespace sorrelwick::test
