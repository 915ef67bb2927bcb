/*
 * Walks through the ways past the login: WeChat, the one-key phone page and the SMS code, against
 * a local server and a carrier that can be made to fail. ReachLogin brings up the login window, a
 * test then taps its way in, and the outcome is compared on screen, in saved values, in the
 * server's account and in the requests and events sent. Faults and settings have to be in place
 * before the step that meets them, which is why many tests begin with them.
 */
#include "app/AppBoot.h"
#include "game/GameRecords.h"
#include "game/login/GetMoneyLoginWindow.h"
#include "game/procedure/ProcedureLogin.h"
#include "kernel/fsm/IFsmManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "standins/base/Journal.h"
#include "support/game/QuizJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto PhoneButton = "GetMoneyLoginWindow/Btn_Phone";
constexpr auto WechatButton = "GetMoneyLoginWindow/Btn_WX";
constexpr auto SmsForm = "GetMoneyLoginPhoneWindow/Input_phone";

class Login : public QuizJourney {
protected:
    void ReachLogin() {
        player.PassStartGate();
        player.WaitFor(WechatButton);
        Wait(0.5);
    }

    // Goes by way of the one-key page and its button for another phone, so the login window must
    // be open and the carrier working.
    void OpenSmsForm() {
        player.TapWhenReady(PhoneButton);
        player.TapWhenReady("OneKeyAuth/Btn_OtherPhone");
        player.WaitFor(SmsForm);
        Wait(0.3);
    }

    // Matches on a request field and not on a path, so only requests for this one switch fail.
    // After that many failures the switch gets through.
    void FailRemote(const std::string& item, int times) {
        Server().Inject({.fields = {{"item_key", item}}, .times = times, .httpStatus = 500});
    }

    void ExpectPlayWithoutLogin() {
        player.PassStartGate();
        player.WaitForQuestion();
        // Gives a late login window time to appear; without the pause its absence would prove
        // little.
        Wait(1);
        EXPECT_FALSE(player.Sees(WechatButton));
    }
};

TEST_F(Login, ANewPlayerLogsInByWechatAndIsNeverAskedAgain) {
    ReachLogin();
    const GameFsm& machine = *AppBoot::Fsm().GetFsm<GamePlayMgr>();
    EXPECT_EQ(machine.GetAllStates().size(), 8u);
    player.Screenshot("login");
    // The back key must not lead out of the login: the machine stays in the same state.
    player.PressBack();
    EXPECT_EQ(machine.CurrentState(), machine.GetState<ProcedureLogin>());

    player.LogInByWechat();
    WaitForFloat("微信绑定成功");
    Wait(0.5);
    EXPECT_TRUE(player.Sees("Backdrop"));
    player.Screenshot("login_done");
    player.WaitForQuestion();
    // The button's lock ends after its window has been destroyed.
    Wait(5);
    EXPECT_EQ(machine.CurrentState(), machine.GetState<GameProcedureLaunch>());
    EXPECT_FALSE(player.Sees(WechatButton) || player.Sees("Backdrop"));
    EXPECT_EQ(Server().ReadPlayer().bindings.wechatNick, "模拟微信用户");
    EXPECT_THAT(Events("login_"), ElementsAre("login_clickWx", "login_WxLoginSuccess"));
    EXPECT_TRUE(player.Saved<bool>("Game.HasGameProcedureLaunch"));

    Restart();
    EXPECT_EQ(player.Saved<std::string>("Sorrelwick.Game.GameData"), "{}");
    // With the bindings gone from the server, only what the game has saved itself can keep the
    // login away.
    Server().ChangePlayer([](server::Player& account) { account.bindings = {}; });
    ExpectPlayWithoutLogin();
}

TEST_F(Login, AFailedWechatLoginSaysSoAndCanBeTriedAgain) {
    ReachLogin();
    player.Tap(WechatButton);
    player.TapWhenReady("WechatAuth/Btn_Refuse");
    WaitForFloat("微信绑定失败");

    Refuse("bind/wx");
    player.LogInByWechat();
    WaitForFloat("模拟故障");

    Settings::SetString("standins.share.openid", "");
    player.LogInByWechat();
    WaitForFloat("微信绑定失败");
    // Three attempts have failed by now, but only the one that the server refused was sent. The
    // other two ended before any request.
    EXPECT_EQ(Sent("bind/wx"), 1);
    EXPECT_FALSE(LoginRecords::HasLoggedIn());

    Settings::SetString("standins.share.openid", "someone");
    player.LogInByWechat();
    player.WaitForQuestion();
}

TEST_F(Login, OneKeyBindsThePhoneAndLeavingItsPageChangesNothing) {
    ReachLogin();
    player.Tap(PhoneButton);
    Wait(0.5);
    player.Screenshot("login_one_key");
    // Leaving the carrier's page is not a carrier failure. If it were recorded as one, the next
    // tap could not be relied on to bring the one-key page again.
    player.PressBack();
    Wait(0.5);
    EXPECT_FALSE(player.Sees(SmsForm));
    EXPECT_FALSE(LoginRecords::IsChuangLanFailure.Get());

    player.Tap(PhoneButton);
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    player.WaitForQuestion();

    EXPECT_NE(Server().ReadPlayer().bindings.phone, "");
    EXPECT_TRUE(player.Saved<bool>("Procedure_IsBindPhone"));
    // The first three events stand here twice because the page was opened twice; only the second
    // visit went on to log in.
    EXPECT_THAT(Events("login_"),
                ElementsAre("login_GetPhoneSuccess", "login_clickPhone", "login_OneKeyWindow",
                            "login_GetPhoneSuccess", "login_clickPhone", "login_OneKeyWindow",
                            "login_clickOneKeyLogin", "login_OneKeyLoginSuccess"));
    // Takes the token from the request really sent, then makes sure that the journal on disk does
    // not contain it.
    const std::string token = Server().Requests("phone_sy").at(0).Field("token");
    EXPECT_THAT(Files::Read(standins::Journal::Path()), Not(HasSubstr(token)));
}

TEST_F(Login, ARefusedTokenIsSentFourTimesAndThenTheSmsCodeTakesOver) {
    ReachLogin();
    Server().Inject({.path = "phone_sy", .status = 2000});
    player.Tap(PhoneButton);
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    player.WaitFor(SmsForm);
    // One first attempt and three repeats, all refused, before the form opens.
    EXPECT_EQ(Sent("phone_sy"), 4);

    Wait(0.5);
    // Leaves the form and comes back, to show that the code still works as a way in after the
    // refusals.
    player.PressBack();
    player.TapWhenReady(PhoneButton);
    player.BindPhoneByCode();
    player.WaitForQuestion();
    EXPECT_THAT(Events("login_"), Contains("login_GetPhoneFailure"));
}

class LoginWithABrokenCarrier : public Login, public testing::WithParamInterface<std::string> {};

TEST_P(LoginWithABrokenCarrier, FallsBackToTheSmsCode) {
    // Set before the login is reached, since the carrier is already asked for the phone's
    // information before the button is tapped.
    Settings::SetString("standins.oneKey." + GetParam(), "fail");
    ReachLogin();
    player.Tap(PhoneButton);
    player.BindPhoneByCode();
    player.WaitForQuestion();

    EXPECT_TRUE(player.Saved<bool>("Procedure_IsChuangLanFailure"));
    EXPECT_EQ(Server().ReadPlayer().bindings.phone, "138****5678");
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LoginWithABrokenCarrier,
                         testing::Values("init", "preGet", "page", "authorize"),
                         [](const auto& step) { return step.param; });

TEST_F(Login, TheSmsFormChecksLengthsAndLeavesTheRestToTheServer) {
    ReachLogin();
    OpenSmsForm();
    const auto requestCode = [this](std::string_view phone) {
        player.Fill(SmsForm, phone);
        player.TapWhenReady("Btn_getYanzheng");
    };
    const auto submit = [this](std::string_view code) {
        player.Fill("Input_yanzheng", code);
        player.TapWhenReady("Btn_Tijiao");
    };

    // Ten digits are one too few, so the form itself complains and sends nothing.
    requestCode("1381234567");
    WaitForFloat("请按要求填写手机号");
    // Eleven characters that are not digits. The form counts characters, not bytes, and lets them
    // through; the refusal comes from the server.
    requestCode("一三八一二三四五六七八");
    WaitForFloat("手机号格式不正确");
    requestCode("13812345678");
    player.WaitFor("SmsMessage");
    Wait(2);
    player.Screenshot("login_sms");
    const std::string message = player.Read("SmsMessage/Txt_Message");
    // Takes four characters from the first digit on, so the message must not have a digit ahead of
    // the code.
    const std::string code = message.substr(message.find_first_of("0123456789"), 4);

    // Five digits fail the form's length check, while the four zeros after it have the right
    // length and are judged by the server.
    submit(code + "0");
    WaitForFloat("请按要求填写验证码");
    submit("0000");
    WaitForFloat("验证码不正确");
    // Changing the number after the code was sent must not matter: the account ends up bound to
    // the number that the code was requested for.
    player.Fill(SmsForm, "13900000000");
    EXPECT_TRUE(player.Sees("SmsMessage"));
    submit(code);
    player.WaitForQuestion();
    EXPECT_FALSE(player.Sees("SmsMessage"));

    EXPECT_EQ(Server().ReadPlayer().bindings.phone, "138****5678");
    // The badly written number and the good one were sent, the short one was not. Likewise the
    // wrong code and the right one make two binding requests, without the five-digit code.
    EXPECT_EQ(Sent("phone/ticket"), 2);
    EXPECT_EQ(Sent("bind/phone"), 2);
    EXPECT_EQ(Events("login_").back(), "login_yanzhengmaLoginSuccess");
}

TEST_F(Login, AnUnreadableInboxIsPassedOverAndTheMessageComesLater) {
    // Covers no text at all, JSON of the wrong shape, an entry that is no object, fields of the
    // wrong type and bytes that are not valid UTF-8.
    constexpr std::string_view Garbled[] = {"",        "null", "{}", "[1]", R"([{"phone": 5, "text": []}])",
                                            "\xff\xfe"};
    ReachLogin();
    OpenSmsForm();
    // Each fault serves one request, so six looks into the inbox fail and a later one finds the
    // message. They are injected before the code is requested, to be waiting when the looking
    // begins.
    for (const std::string_view body : Garbled)
        Server().Inject({.path = "sms/inbox", .times = 1, .body = std::string(body)});
    player.Fill(SmsForm, "13812345678");
    player.TapWhenReady("Btn_getYanzheng");

    player.WaitFor("SmsMessage");
    EXPECT_THAT(player.Read("SmsMessage/Txt_Message"), HasSubstr(Server().ReadPlayer().ticket.code));
    // Exactly one warning for each garbled reply, six in all.
    EXPECT_THAT(console.Take(LogType::Warning),
                Contains("The local server's text messages cannot be read.").Times(std::size(Garbled)));
}

TEST_F(Login, TheMinuteToTheNextCodeRunsOnWhileTheFormIsClosed) {
    ReachLogin();
    OpenSmsForm();
    player.Fill(SmsForm, "13812345678");
    player.Tap("Btn_getYanzheng");
    Wait(1.5);
    EXPECT_EQ(player.Read("Txt_timer"), "剩（60）s");
    Wait(1);
    EXPECT_EQ(player.Read("Txt_timer"), "剩（59）s");

    player.Tap("GetMoneyLoginPhoneWindow/Btn_close");
    // With the 2.5 seconds already spent, about 57.5 of the 60 are over when the form opens again.
    // A countdown that began anew would miss the five-second limit below.
    Wait(55);
    OpenSmsForm();
    EXPECT_EQ(player.Read(SmsForm), "");
    EXPECT_FALSE(player.Sees("Btn_getYanzheng"));
    player.WaitFor("Btn_getYanzheng", 5);
    EXPECT_FALSE(player.Sees("Go_timer"));
}

TEST_F(Login, PlayWaitsForTheAccountAndOneThatIsBoundNeedsNoLogin) {
    Server().Inject({.path = "account/info", .status = 2000});
    player.PassStartGate();
    Wait(2);
    // The request is repeated while it fails, and meanwhile neither the login nor a question may
    // show.
    EXPECT_GT(Sent("account/info"), 5);
    EXPECT_FALSE(player.Sees(WechatButton) || player.CanAnswer());

    // The binding comes before the faults are cleared, so the first good reply already tells of a
    // bound account.
    Server().ChangePlayer([](server::Player& account) { account.bindings.phone = "138****5678"; });
    Server().ClearFaults();
    ExpectPlayWithoutLogin();
    EXPECT_TRUE(player.Saved<bool>("Procedure_IsBindPhone"));
}

TEST_F(Login, OnlyTheValueOneAsksForALogin) {
    Switch("HaveLoginProcedure", 2);
    ExpectPlayWithoutLogin();
}

TEST_F(Login, ASwitchThatArrivesAtTheSecondAttemptOpensTheLoginOverTheQuiz) {
    // The first request fails and play starts without a login; the second brings the switch and
    // with it the window.
    FailRemote("HaveLoginProcedure", 1);
    ReachLogin();
    player.WaitFor("Game_PlayWindow/Btn_1");
    Wait(0.5);
    player.Screenshot("login_over_quiz");
    // The question is loaded beneath the window but must not take answers.
    EXPECT_FALSE(player.CanAnswer());
    const GameFsm& machine = *AppBoot::Fsm().GetFsm<GamePlayMgr>();
    EXPECT_EQ(machine.CurrentState(), machine.GetState<GameProcedureLaunch>());
    EXPECT_THAT(standins::Journal::CallsOf("oneKey"), Contains(HasSubstr("PreGetPhoneInfo")));

    // The login is kept, but play has started already: the window stays until the back key.
    const int userInfoSent = Sent("user/info");
    player.Tap(PhoneButton);
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    Wait(1.5);
    EXPECT_TRUE(player.Saved<bool>("Procedure_IsBindPhone"));
    EXPECT_NE(Server().ReadPlayer().bindings.phone, "");
    EXPECT_GT(Sent("user/info"), userInfoSent);
    EXPECT_THAT(Events("login_"), Contains("login_OneKeyLoginSuccess"));
    EXPECT_TRUE(player.Sees(WechatButton));
    EXPECT_EQ(machine.CurrentState(), machine.GetState<GameProcedureLaunch>());

    player.PressBack();
    player.WaitForQuestion();
    EXPECT_FALSE(player.Sees(WechatButton));
}

TEST_F(Login, WithoutThePhoneSwitchOneWindowOffersOnlyWechat) {
    FailRemote("HavePhoneLogin", 2);
    player.PassStartGate();
    // With the template at hand, the window is open by the time of the second report.
    UIManager::CreateUIWindowSync<GetMoneyLoginWindow>();
    ReachLogin();

    EXPECT_FALSE(player.Sees(PhoneButton));
    EXPECT_NEAR(player.CenterOf(player.Get(WechatButton)).x, 540, 1);
    player.LogInByWechat();
    player.WaitForQuestion();
    EXPECT_FALSE(player.Sees(WechatButton));
}

TEST_F(Login, AWindowWithoutItsProcedureDoesNothingButClose) {
    Start(false);
    // Opened by hand while play is already under way, so there is no login procedure behind the
    // window.
    UIManager::OpenUIWindow<GetMoneyLoginWindow>();
    player.TapWhenReady(WechatButton);
    player.Tap(PhoneButton);
    // Both buttons were tapped, yet exactly one error is expected.
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre(HasSubstr("获取登录流程失败")));
    Wait(0.5);
    player.PressBack();
    player.WaitForQuestion();
}

} // namespace
} // namespace sorrelwick::test
