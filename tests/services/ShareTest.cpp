#include "net/NetData.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "services/ServicesFixture.h"
#include "services/share/ShareMgr.h"

namespace sorrelwick::test {
namespace {

class Share : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WaitAtConsent();
    }

    static ShareMgr& Manager() { return *ShareMgr::Instance(); }
    // The word is captured by value because the action runs after this call has returned. A prefix
    // from Authorize tells apart the callbacks of requests that overlap.
    Action Hear(std::string word) {
        return {this, [this, word] { heard.push_back(word); }};
    }
    void Authorize(const std::string& caller = {}) {
        Manager().WechatAuth(Hear(caller + "done"), Hear(caller + "fail"), Hear(caller + "cancel"));
    }

    Calls heard;
};

TEST_F(Share, TheAuthorisationScreenIsModalAndThePlayerDecides) {
    Authorize();
    Step();
    player.Screenshot("standin_wechat_auth");
    EXPECT_FALSE(player.CanTap("UserPrivacyAgreeWindow/Btn_Agree"));
    player.Tap("WechatAuth/Btn_Refuse");

    Authorize();
    bool gameSawBackKey = false;
    // Listens where the game would get its keys: the back key must close the authorisation screen
    // without a KeyDown reaching this listener.
    Input::Current().received +=
        {this, [&](const InputEvent& event) { gameSawBackKey |= event.kind == InputEvent::Kind::KeyDown; }};
    player.PressBack();
    Wait(0.3);
    EXPECT_FALSE(gameSawBackKey);
    EXPECT_EQ(Manager().GetWechatAutoInfo()["token"], "");

    Authorize("first ");
    // Asked again while the first request is still open, the manager keeps the callbacks of the
    // second, so one tap on Allow yields "second done" and nothing for "first".
    Authorize("second ");
    player.Tap("WechatAuth/Btn_Allow");
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre("cancel", "cancel", "second done"));
    EXPECT_FALSE(player.Sees("WechatAuth"));

    ShareTable user;
    Manager().GetWechatUserInfo([&](const ShareTable& result) { user = result; });
    // Still empty right after the call, since the result is delivered later, within the wait that
    // follows.
    EXPECT_THAT(user.values, IsEmpty());
    Wait(0.3);
    EXPECT_EQ(user["openid"], "wechat-desktop");
    EXPECT_EQ(user["nickname"], "模拟微信用户");
    const std::string token = Manager().GetWechatAutoInfo()["token"];
    EXPECT_FALSE(token.empty());
    EXPECT_THAT(Files::Read(Journal::Path()), Not(HasSubstr(token)));
}

TEST_F(Share, ACallbackMayReplaceItselfAndOnlyEndStatesRunOne) {
    Settings::SetString("standins.share.authorize", "fail");
    // Authorize replaces the callback that is running at this moment, and the captured string is
    // used after that. If the replacement destroyed the running callback, the word would be gone
    // before it is pushed.
    Manager().WechatAuth({}, [this, word = std::string("the first failure, heard after the retry")] {
        Authorize();
        heard.push_back(word);
    });
    Wait(1);
    // States that merely report a beginning must leave the callbacks alone, so the list still
    // holds two words afterwards.
    for (const ShareState state : {ShareState::Begin, ShareState::BeginUpload})
        Manager().OnAuthResultHandler(1, state, SharePlatform::WeChat, {});
    EXPECT_THAT(heard, ElementsAre(HasSubstr("first failure"), "fail"));
}

TEST_F(Share, TheInvitationPageCarriesCodeAndLink) {
    Settings::SetString("imageHost", "http://host/");
    Manager().WechatShare("42", "http://link");
    const std::string title = "收好别谢我！邀请码「42」快来抢大红包！";
    EXPECT_EQ(Journal::CallsOf("share").back(),
              R"(Share(22,{"type":4,"title":")" + title +
                  R"(","text":"用我的邀请码「42」，玩消消乐就送零钱大红包！","url":"http://link",)"
                  R"("imageUrl":"http://host/web/e6097d9d-1854-4392-be6d-07e29192e086.png","comment":")" +
                  title + "\"})");
}

TEST_F(Share, TheInviterOfTheInstallLinkIsTriedUntilOneIsBound) {
    const auto requestsAfterTrying = [&](const char* code) {
        Settings::SetString("device.inviteCode", code);
        Manager().TryGetRestoreSceneData();
        Wait(0.5);
        return Server().Requests("auth/user/invite").size();
    };
    // The counts add up over the calls. No code sends nothing, "7" sends one request and binds
    // nobody, "100000" sends the second and is bound, and after that the same code sends no more.
    EXPECT_EQ(requestsAfterTrying(""), 0u);
    EXPECT_EQ(requestsAfterTrying("7"), 1u);
    EXPECT_EQ(requestsAfterTrying("100000"), 2u);
    EXPECT_TRUE(NetData::Instance().IsBindInviteCode());
    EXPECT_EQ(requestsAfterTrying("100000"), 2u);
}

} // namespace
} // namespace sorrelwick::test
