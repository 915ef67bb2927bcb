/*
 * Plays the binding of a WeChat account, a phone number and an identity card through the game's
 * windows, and compares what the client records with the requests that reached the test server.
 * Each test starts from the started game that SetUp leaves behind, calls CashMgr or opens a
 * window, and answers the consent screens as a player would. A refusal is arranged before the tap
 * that sends the request, and a float message then marks the moment when the reply has been
 * handled.
 */
#include "economy/CashMgr.h"
#include "game/GameRecords.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/storage/Settings.h"
#include "standins/base/Journal.h"
#include "support/game/QuizJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

constexpr auto SmsWindow = "GetMoneyLoginPhoneWindow";

class Binding : public QuizJourney {
protected:
    void SetUp() override {
        QuizJourney::SetUp();
        Start(true);
        Wait(2);
    }

    void Open(const std::string& window) {
        UIManager::OpenUIWindow(window);
        Wait(0.5);
    }

    static bool MayWithdraw() { return CashMgr::Instance().CheckLocalCanWithDraw(0); }

    // Both texts must stand in the same journal entry. Nothing here empties the journal, so a
    // label counted earlier in a test is still found later, which is why the labels are checked
    // right after the first refusal.
    static bool WasCounted(std::string_view label) {
        return std::ranges::any_of(standins::Journal::Read(), [label](const standins::JournalEntry& entry) {
            const std::string call = entry.arguments.ToString();
            return call.find("ad_tixian_first") != call.npos && call.find(label) != call.npos;
        });
    }

    void WaitUntilClosed(const std::string& window) {
        player.WaitUntil(window + " has closed", [&] { return !UIManager::GetUI(window); });
    }
};

// The first refusal concerns the amount and the second the missing WeChat account. From there a
// single consent has to lead on to the phone window without another call, and only the finished
// phone binding turns the answer of MayWithdraw to true.
TEST_F(Binding, WechatForAWithdrawalGoesOnToThePhoneIfThatIsMissing) {
    EXPECT_FALSE(CashMgr::Instance().CheckLocalCanWithDraw(1));
    WaitForFloat("金额不足");
    player.WaitUntilGone("FloatMessage/Content");
    EXPECT_FALSE(MayWithdraw());
    EXPECT_TRUE(WasCounted("account1") && !WasCounted("account2"));
    Wait(0.5);
    player.Screenshot("bind_wechat");
    player.Tap("Btn_BindWechat");
    player.TapWhenReady("WechatAuth/Btn_Allow");
    WaitUntilClosed("GetMoneyBindWeChatWindow");
    player.BindPhoneByCode();
    WaitUntilClosed(SmsWindow);
    Wait(1);
    EXPECT_TRUE(MayWithdraw());

    // With the phone already bound, another WeChat binding is still sent, so the count rises to 2,
    // but it must not bring the phone window up again.
    CashMgr::Instance().OnClickBindWechat();
    player.TapWhenReady("WechatAuth/Btn_Allow");
    Wait(1);
    EXPECT_EQ(Sent("bind/wx"), 2);
    EXPECT_FALSE(UIManager::GetUI(SmsWindow));
}

TEST_F(Binding, AOneKeyNumberCountsAsBoundOnlyOnceTheServerHasTakenIt) {
    CashMgr::Instance().ChuangLanInit();
    player.TapWhenReady("OneKeyAuth/Btn_Refuse");
    Wait(0.5);
    // One negated "or" demands that both are false: a player who declines has not made the carrier
    // fail, and is not pushed to the SMS code either.
    EXPECT_FALSE(LoginRecords::IsChuangLanFailure.Get() || UIManager::GetUI(SmsWindow));

    Refuse("phone_sy");
    CashMgr::Instance().ChuangLanOneKeyAuth();
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    WaitForFloat("模拟故障");
    // The player has agreed by now, but the server turned the number down. The client may record
    // the binding only after the server's reply, and has to record the failure instead.
    EXPECT_FALSE(LoginRecords::IsBindPhone.Get());
    EXPECT_TRUE(LoginRecords::IsChuangLanFailure.Get());

    CashMgr::Instance().ChuangLanOneKeyAuth();
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    WaitForFloat("绑定手机成功");
    Wait(0.5);
    EXPECT_TRUE(LoginRecords::IsBindPhone.Get() && NetData::Instance().IsBindPhone());
}

TEST_F(Binding, ABrokenCarrierLeadsToTheSmsCode) {
    // Has to be written before ChuangLanInit, the call that runs into the failure and goes on to
    // the SMS window by itself.
    Settings::SetString("standins.oneKey.preGet", "fail");
    CashMgr::Instance().ChuangLanInit();
    player.BindPhoneByCode();
    WaitForFloat("绑定手机成功");
    EXPECT_TRUE(LoginRecords::IsChuangLanFailure.Get());
}

TEST_F(Binding, AWithdrawalAsksTheCarrierForThePhoneUntilThatHasFailedOnce) {
    Server().ChangePlayer([](server::Player& account) { account.bindings.wechat = "wechat-of-a-test"; });
    // Changing the account on the server tells the client nothing. This request fetches the new
    // binding, without which the check below would stop at WeChat and count account1.
    HTTPNetMgr::Instance()->SendWithdrawAccountInfoRequest();
    Wait(1);

    Refuse("phone_sy");
    EXPECT_FALSE(MayWithdraw());
    EXPECT_TRUE(WasCounted("account2") && !WasCounted("account1"));
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    WaitForFloat("模拟故障");

    // The same check now takes the other way: the carrier has failed once, so the SMS code is
    // asked for and the count of phone_sy stays at 1.
    EXPECT_FALSE(MayWithdraw());
    player.BindPhoneByCode();
    Wait(1);
    EXPECT_EQ(Sent("phone_sy"), 1);
    EXPECT_TRUE(MayWithdraw());
}

TEST_F(Binding, ADeviceThatHasLoggedInSendsNoSecondLogin) {
    LoginRecords::IsBindWX.Set();
    int logins = 0;
    CashMgr::Instance().BindChuangLanPhone_Login([&] { ++logins; }, {}, "token");
    CashMgr::Instance().OnClickBindWechat_Login([&] { ++logins; });
    player.TapWhenReady("WechatAuth/Btn_Allow");
    Wait(1);
    // Both callbacks have run although nothing was posted, so a device with the login flag set
    // goes straight on to its next action.
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(Sent("phone_sy") + Sent("bind/wx"), 0);
}

TEST_F(Binding, AnIdentityNumberNeedsEighteenCharactersAndTheServersConsent) {
    Open("GetMoneyBindIDWindow");
    player.Screenshot("bind_id");
    // The second number has six characters that take three bytes each in UTF-8, so a check that
    // counted its 18 bytes would let it pass. Only the third attempt may reach the server, hence
    // the single request below.
    const struct {
        const char *name, *id, *message;
    } attempts[] = {{"", "110101199003070000", "信息不可为空"},
                    {"张三", "一二三四五六", "信息不合规"},
                    {"张三", "110101199003070000", "身份证绑定成功"}};
    for (const auto& [name, id, message] : attempts) {
        player.Fill("Input_Name", name);
        player.Fill("Input_ID", id);
        player.TapWhenReady("Btn_Check");
        WaitForFloat(message);
    }
    WaitUntilClosed("GetMoneyBindIDWindow");
    EXPECT_EQ(Sent("bind/id_card"), 1);
    EXPECT_EQ(Server().ReadPlayer().bindings.realName, "张三");
}

TEST_F(Binding, TheTwoStepPhoneWindowGoesBackAStepBeforeItCloses) {
    constexpr auto Window = "GetMoneyPhoneCheckWindow";
    Open(Window);
    // The number field is filled in right after this, so a back press at the first step must not
    // have closed the window.
    player.PressBack();
    player.Fill("Input_PhoneNum", "13812345678");
    Wait(2);
    player.Screenshot("bind_phone_number");
    player.Tap("Btn_CheckPhone");
    player.WaitFor("SmsMessage");
    player.Screenshot("bind_phone_code");
    EXPECT_EQ(player.Read("Txt_PhoneNum"), "验证码已发送至：13812345678");
    player.ReadSmsCode();

    player.PressBack();
    player.TapWhenReady("Btn_CheckPhone");
    player.WaitFor("Input_code");
    // Stepping back and forth must not start the countdown afresh, so the label may not show the
    // full 60 seconds again.
    EXPECT_NE(player.Read("Txt_Wait"), "重新发送60s");
    player.Tap("Input_code");
    player.Fill("Input_code", player.ReadSmsCode());
    player.Tap("Btn_Ok");
    WaitForFloat("手机绑定成功");
    WaitUntilClosed(Window);
}

} // namespace
} // namespace sorrelwick::test
