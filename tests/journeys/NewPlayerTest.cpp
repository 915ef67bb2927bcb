/*
 * Plays one long session from the first question to a withdrawal, taking each kind of reward on
 * the way, and checks that it stays below ten minutes of game time. The steps build on one
 * another: answers earn packets, the packets add up to the gold that is withdrawn, and the order
 * decides which buttons are there to press. Presses and answers go through Await, which clears
 * away ad cards while it waits. At the end the server's account, the journal and the console are
 * checked for the session as a whole.
 */
#include "services/analytics/adapters/AdapterSupport.h"
#include "standins/base/Journal.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {

namespace {

const std::string Claim = "GetMoneyTakeItWindow/";
const std::string Page = "GetMoney_TiXian_v20220114Window/";

/// Plays with every default, at a human pace, and meets the unasked ads as they come.
class NewPlayer : public CashJourney {
protected:
    // A card can cover the awaited thing at any check, so it is closed first and the condition is
    // tested right after, in the same pass.
    void Await(std::string_view what, const Delegate<bool()>& isReady) {
        const auto check = [&] {
            if (player.CanTap("AdCard/Btn_Close"))
                player.Tap("AdCard/Btn_Close");
            return isReady();
        };
        player.WaitUntil(what, check, 30);
    }

    // Waits until the button can be tapped, since a tap on a covered one would not count.
    void Press(const std::string& path) {
        Wait(2);
        Await(path, [&] { return player.CanTap(path); });
        player.Tap(path);
    }

    void WatchAdFor(const std::string& button) {
        Press(button);
        Press("AdVideo/Btn_Close");
    }

    void Answer(bool isRight) {
        Wait(6);
        Await("a question", &GamePlayer::CanAnswer);
        player.Choose(isRight);
    }

    void EarnPacketsWithAds(int count) {
        for (int packet = 0; packet < count; ++packet) {
            Answer(true);
            WatchAdFor(Claim + "Btn_Open");
            Press(Claim + "Btn_Back");
        }
    }

    void SpinTheWheel() {
        const std::string cashPrize = "GetMoneySpinWheelCashWindow/Btn_Close";
        Press("Btn_MeiRiChouJiang");
        Press("ZhuanPanWindow/Btn_choujiang");
        // The prize is random to this test: either a packet or cash, each with a window of its
        // own.
        Await("the prize", [&] { return player.Sees(Claim + "Btn_Back") || player.Sees(cashPrize); });
        // After a packet there is nothing more to close here; after cash the wheel's own window is
        // closed as well.
        if (!player.Sees(cashPrize))
            return Press(Claim + "Btn_Back");
        Press(cashPrize);
        Press("ZhuanPanWindow/Btn_close");
    }
};

} // namespace

TEST_F(NewPlayer, TriesEveryRewardAndPlacesAFirstWithdrawalWithinTenMinutes) {
    const auto start = Clock().UtcMilliseconds();
    player.StartPlaying();
    Answer(true);
    Press(Claim + "Btn_Open");
    Press(Claim + "Btn_Back");
    EarnPacketsWithAds(4);

    Answer(false);
    WatchAdFor("Game_LostWindow/Btn_AdsContinue");
    EarnPacketsWithAds(2);
    // One, four and two right answers make seven: the ad watched after the wrong answer kept the
    // streak alive.
    EXPECT_EQ(player.Saved<int>("continueRightNum"), 7);

    // The lucky packet that the ninth answer brings does not wait for long.
    Answer(true);
    Press(Claim + "Btn_PuTongLingQu");
    Press("Btn_XingYun");
    WatchAdFor(Claim + "Btn_Open");
    Press(Claim + "Btn_Back");

    SpinTheWheel();

    Press("Btn_ChuXuGuan");
    WatchAdFor("GetMoneyStorageWindow/Btn_AdsGet");
    Press(Claim + "Btn_Back");
    Press("GetMoneyStorageWindow/Btn_Close");

    Press("Btn_MeiRiLingQian");
    WatchAdFor("GetMoneyEveryDayWindow/Btn_WatchAds");
    Press("GetMoneyEveryDayWindow/Btn_Close");

    Press("Btn_FenXiang");
    Press("GetMoneyShareBetaWindow/Btn_Close");

    Press("Btn_RenWu");
    Press("GetMoney_RenWu_pellorinWindow/Go_GridView/Claim");
    Press(Claim + "Btn_OpenWindows");

    Press(Page + "Product");
    // Read after the last reward and before the withdrawal, as the sums below start from it. The
    // page shows a tenth of the server's gold, so 34560 would read as 3456.
    const int gold = Server().ReadPlayer().gold;
    EXPECT_EQ(player.Read(Page + "Txt_cashNum"), std::to_string(gold / 10));
    player.Screenshot("withdrawal_ready");
    // The first press leads to the phone's one-key page. Only once the phone is bound does the
    // second press place the withdrawal.
    Press(Page + "Btn_TiXianCash");
    Press("OneKeyAuth/Btn_Allow");
    Press(Page + "Btn_TiXianCash");
    player.WaitFor("GetMoneySuccessWindow/Btn_Close");
    const auto seconds = (Clock().UtcMilliseconds() - start) / 1000;
    RecordProperty("seconds", static_cast<int>(seconds));
    EXPECT_LT(seconds, 600);

    ExpectBookedBalance();
    EXPECT_THAT(player.ReadAll("GetMoneySuccessWindow"), testing::HasSubstr("不支付真实现金"));
    player.Screenshot("withdrawal_success");
    const server::Player account = Server().ReadPlayer();
    EXPECT_EQ(account.Withdrawn(), 30000);
    EXPECT_EQ(account.gold, gold - 30000);
    for (const char* reward : {"a_lucky_red_packet", "a_daily_pick_ad", "a_grand_level_3", "draws"})
        EXPECT_EQ(account.Total(reward), 1) << reward;
    // One packet for each right answer, 1 + 4 + 2 + 1; the wrong one brought none.
    EXPECT_EQ(account.Total("a_level_reward"), 8);
    EXPECT_EQ(account.receivable, 0);

    // Every analytics event of the session must have a name that the event table lists; the name
    // is the first argument.
    for (const standins::JournalEntry& entry : standins::Journal::Read()) {
        if (entry.call == "TalkingDataGA.OnEvent") {
            EXPECT_TRUE(detail::EventTableListing(entry.arguments.Items()[0].AsString())) << entry.ToString();
        }
    }
    // Restarts before the console is read, so that complaints about loading the saved state count
    // too.
    Restart();
    EXPECT_THAT(console.Take(LogType::Error), testing::IsEmpty());
    EXPECT_THAT(console.Take(LogType::Warning), testing::IsEmpty());
}

} // namespace sorrelwick::test
