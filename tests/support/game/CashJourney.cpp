/*
 * Plays the earning and claiming of packets through the game's windows, and compares the balances
 * the server booked with those the game holds and shows. `HoldReply` and `ReleaseReply` form a
 * pair around `clockWaitsForReplies`: while it is off, game time passes without the held reply,
 * and `BeforeFrame` grants the other replies a little real time.
 */
#include "support/game/CashJourney.h"

#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/http/Http.h"

namespace sorrelwick::test {

namespace {

constexpr int MostCouponsShown = 29'999'000;
constexpr double HalfAFen = 0.005;
/// Of real time in each frame, for the other replies to arrive while one is held.
constexpr double ReplySeconds = 0.01;

} // namespace

void CashJourney::Start() {
    // The server and the ads are set up before `StartPlaying`, whose first frame launches the
    // game.
    Server().Configure(R"({"remote": {"HaveLoginProcedure": 0}})");
    AdViewer::Script(AdKind::HalfInterstitial, AdScript::LoadFails);
    player.StartPlaying();
    Wait(2);
}

void CashJourney::ChangeAccount(const AccountChange& change) {
    Server().ChangePlayer(change);
    // Its reply brings the user information as well.
    HTTPNetMgr::Instance()->SendWithdrawAccountInfoRequest();
    Wait(0.6);
}

void CashJourney::BindAll(server::Player& account) {
    account.bindings.wechat = "wechat-of-a-test";
    account.bindings.phone = "138****5678";
}

void CashJourney::EarnLevelPacket() {
    // `Choose` leaves the packet window standing, where `AnswerRight` would clear it away.
    player.Choose(true);
    player.WaitFor("GetMoneyTakeItWindow/Go_RedPocket");
    Wait(0.3);
}

void CashJourney::TakeFirstPacket() {
    EarnLevelPacket();
    player.Tap("GetMoneyTakeItWindow/Btn_Open");
    AcceptClaim();
    WaitForQuestion();
}

void CashJourney::AcceptClaim() {
    player.TapWhenReady("GetMoneyTakeItWindow/Btn_Back");
    player.WaitUntilGone("GetMoneyTakeItWindow");
}

void CashJourney::WaitForQuestion() {
    player.WaitUntilGone("GetMoneyTakeItWindow");
    player.WaitForQuestion();
    Wait(0.4);
}

void CashJourney::ExpectBookedBalance() {
    // Lets the pending refreshes arrive before either side is read.
    Wait(3.5);
    const server::Player booked = Server().ReadPlayer();
    EXPECT_EQ(NetData::Instance().PlayerAccountGold(), booked.gold / NetData::moneyMutile);
    // The shown amount is expected to stop at the cap, so 30,000,000 booked coupons are compared
    // as 29,999,000. Half a fen of tolerance covers the rounding of the label.
    const double yuan = static_cast<double>(std::min(booked.coupons, MostCouponsShown)) / server::RawPerYuan;
    EXPECT_NEAR(std::stod(player.Read("Game_MainWindow/Txt_Gold")), yuan, HalfAFen);
}

void CashJourney::HoldReply(const std::string& path) {
    Server().Inject({.path = path, .times = 1, .delayMilliseconds = server::Fault::UntilReleased});
    // With the flag on, the next frame would wait for the held reply until it gave up and failed
    // the test.
    clockWaitsForReplies = false;
}

void CashJourney::ReleaseReply() {
    Server().ReleaseReplies();
    clockWaitsForReplies = true;
    // The first frame waits for the released reply; the second gives the game time to act on it.
    Step(2);
}

void CashJourney::BeforeFrame() {
    Journey::BeforeFrame();
    if (!clockWaitsForReplies)
        Http::AwaitReplies(ReplySeconds);
}

} // namespace sorrelwick::test
