/*
 * Walks through the windows for inviting friends: the invitation itself, the list of friends, the
 * dividend and the variant that shows the account. ReceiveDividend and OpenFriends put a prepared
 * reply on the server before the request that fetches it, so that odd figures, absent lists and
 * very long ones can be tried. The remaining tests use the server's own data and compare it with
 * the texts on screen.
 */
#include "economy/CashMgr.h"
#include "economy/invitation/InvitationWindow.h"
#include "game/GameRecords.h"
#include "net/HTTPNetMgr.h"
#include "platform/widgets/Image.h"
#include "support/game/CashJourney.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

namespace sorrelwick::test {
namespace {

class InvitationWindows : public CashJourney {
protected:
    void Open() {
        player.Tap("Btn_FenXiang");
        player.WaitFor("GetMoneyShareBetaWindow/Btn_Close");
    }

    void ReceiveDividend(const std::string& dividend) {
        // The dividend is inserted as plain JSON, so the text "null" arrives as a null value and
        // not as a string.
        Server().Inject({.path = "user/friend_dividend",
                         .body = R"({"status": 1000, "data": {"withdraw_dividend": )" + dividend + "}}"});
        HTTPNetMgr::Instance()->SendTask_UserFriendDividendRequest();
        Step(3);
    }

    void OpenFriends(const std::string& friends) {
        Server().Inject({.path = "invite/friends", .body = R"({"status": 1000, "data": )" + friends + "}"});
        Open();
        player.Tap("Btn_friends");
        player.WaitFor("Txt_tudizongshu");
        Wait(0.5);
    }

    // The pointer serves only for comparison and is never followed, so it does not have to keep
    // the sprite alive.
    const Sprite* FirstAvatar() { return player.Get<Image>("Go_GridView/Avatar").GetSprite().get(); }
};

TEST_F(InvitationWindows, LeadToTheFriendsAndThePoster) {
    Start();
    Open();
    EXPECT_EQ(player.Read("Txt_Yaoqingma"), std::to_string(Server().ReadPlayer().uid));
    EXPECT_EQ(player.Read("Txt_friendCount"), "3");
    player.Screenshot("invitation");

    player.Tap("Btn_friends");
    Wait(1);
    EXPECT_EQ(player.ReadAll("Go_GridView"), "示例好友·小满\n示例好友·阿福\n示例好友·团团\n");
    player.Screenshot("invitation_friends");
    player.PressBack();
    player.TapWhenReady("Btn_yaoqing");
    player.WaitFor("ShareWindow");
}

TEST_F(InvitationWindows, TheDividendKeepsItsFractionsAndSurvivesBadFigures) {
    Start();
    Open();
    // The level is given in hundredths of a yuan: 150 becomes 1.5元, and a balance of 0.75 fills
    // half the bar. 45.5 of 30 stops at 1, and a target of zero gives 0. The third row shows that
    // an earlier withdrawal today is named as the reason only if the dividend could be withdrawn
    // at all.
    const struct {
        const char *dividend, *target, *progress;
        float fill;
        const char* refusal;
    } cases[] = {
        {R"({"balance": "0.75", "withdraw_level_money": 150})", "1.5元", "0.75/1.50", 0.5f,
         "当前金额不满足条件"},
        {R"({"balance": "45.5", "withdraw_level_money": 3000, "can_withdraw": true, "today_has_withdraw": true})",
         "30元", "45.5/30.00", 1, "今日已提现"},
        {R"({"balance": "2", "today_has_withdraw": true})", "0元", "2/0.00", 0, "当前金额不满足条件"},
        {"null", "0元", "/0.00", 0, "当前金额不满足条件"},
    };
    for (const auto& each : cases) {
        ReceiveDividend(each.dividend);
        EXPECT_EQ(player.Read("Txt_targetMoney"), each.target);
        EXPECT_EQ(player.Read("Txt_jindu"), each.progress);
        EXPECT_EQ(player.Get<Image>("Img_jindu").FillAmount(), each.fill);
        player.Tap("Btn_tixian");
        WaitForFloat(each.refusal);
        // The last two rows expect the same message, so one left on screen would satisfy the next
        // wait too early.
        player.WaitUntilGone("FloatMessage/Content");
    }
}

TEST_F(InvitationWindows, TheAccountVariantFollowsACashOut) {
    Start();
    // With everything bound, the tap on Btn_GetMoney pays out at once and does not turn aside to a
    // binding window.
    ChangeAccount(BindAll);
    UIManager::OpenUIWindow<GetMoneyShareWindow>();
    player.WaitFor("GetMoneyShareWindow/Btn_Close");
    EXPECT_EQ(player.Read("Txt_FriendGetMoney"), "好友累计提现:3.60元");
    player.Screenshot("invitation_account");
    player.Tap("Btn_GetMoney");
    Wait(0.5);
    // Cashing out leaves the total at 0.36 and only divides it, into 0.30 taken and 0.06 still to
    // come.
    EXPECT_EQ(player.Read("Txt_TotalMoney"), "0.36");
    EXPECT_EQ(player.Read("Txt_HasGetMoney"), "0.30");
    EXPECT_EQ(player.Read("Txt_CanGetMoney"), "0.06");
}

TEST_F(InvitationWindows, OpenByThemselvesOnlyPastLevelTen) {
    Start();
    // Ten has to come first, because the window that opens at eleven would still be there for the
    // other check.
    for (const int level : {10, 11}) {
        SavedInt{"PlayerLevelCount"}.Set(level);
        CashMgr::Instance().CheckAutoOpen_FenXiang();
        Wait(0.5);
        EXPECT_EQ(player.Sees("Btn_yaoqing"), level > 10);
    }
}

TEST_F(InvitationWindows, AMissingListOfFriendsIsAnEmptyOne) {
    Start();
    OpenFriends("{}");
    EXPECT_EQ(player.Read("Txt_tudizongshu"), "0");
    player.Screenshot("invitation_friends_empty");
}

TEST_F(InvitationWindows, ASlowPortraitDoesNotLandOnAnotherFriendsRow) {
    Start();
    std::string friends =
        fmt::format(R"({{"nick": "慢", "avatar": "{}/pictures/avatar-1.png"}})", Server().Address());
    // Only the first friend has a portrait address, so exactly one download can be held back. The
    // other 59 names are long and contain markup, and they fill the list far beyond the visible
    // rows.
    for (int more = 1; more < 60; ++more)
        friends +=
            fmt::format(R"(, {{"nick": "<b>第{}位</b>名字特别特别特别特别特别特别特别特别长的好友"}})", more);
    // Must come before the list opens, since its first row asks for the portrait at once. Without
    // a held reply the rest of the test would prove nothing, hence the ASSERT below.
    HoldReply("avatar-1.png");
    OpenFriends(R"({"friends": [)" + friends + "]}");
    ASSERT_EQ(Server().HeldReplies(), 1);
    const Sprite* standIn = FirstAvatar();

    player.Scroll("Go_GridView", -20);
    Wait(1);
    ReleaseReply();
    // The rows have moved on while the download was waiting, so the late portrait must not replace
    // the picture of the friend now shown there.
    EXPECT_EQ(FirstAvatar(), standIn);
    player.Screenshot("invitation_friends_long");

    // Scrolls back further than it went down, which brings the first friend and the portrait into
    // view again.
    player.Scroll("Go_GridView", 40);
    Wait(1);
    EXPECT_NE(FirstAvatar(), standIn);
}

} // namespace
} // namespace sorrelwick::test
