/*
 * Plays one journey from login by text message, through earning packets, to the binding of
 * withdrawal accounts, with stdout and stderr captured and debug logging on. While the server
 * still runs, the keys from the settings and the personal fields of the requests it received are
 * gathered into one set. The bindings are sent again after it stops, and then the app quits. Only
 * then are the captured streams and the files of the Log folder searched for each member of that
 * set.
 */
#include "debug/log/LogDeeper.h"
#include "economy/CashMgr.h"
#include "kernel/log/Log.h"
#include "net/HTTPNetMgr.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/game/CashJourney.h"

#include <set>

namespace sorrelwick::test {
namespace {

using ::testing::HasSubstr;

constexpr auto Phone = "13812345678";
constexpr auto IdNumber = "110101199003070000";

constexpr const char* KeySettings[] = {"umengAesKey", "umengAesIv", "defaultAesKey",      "defaultAesIv",
                                       "saveAesKey",  "saveAesIv",  "tableAesKey",        "tableAesIv",
                                       "appSecret",   "vantleSign", "adCustomDataDesKey", "touchDesKey",
                                       "idCardDesKey"};
constexpr const char* SecretFields[] = {"open_uid", "app_sign", "access_token", "token", "ticket", "id_no"};

/// A short code also turns up by chance inside longer numbers and hashes.
bool HoldsWord(const std::string& text, const std::string& word) {
    // At the start of the text, at - 1 wraps round to the largest size_t, which fails the bounds
    // check, so the edge of the text counts as a word boundary. The cast is needed because isalnum
    // is undefined for negative chars, such as the bytes of Chinese text.
    const auto isPartOfWord = [&](std::size_t at) {
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
    };
    // Words of more than four characters count wherever they stand. Shorter ones must stand alone:
    // 7391 is found in "code=7391" but not in "173910".
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1))
        if (word.size() > 4 || (!isPartOfWord(at - 1) && !isPartOfWord(at + word.size())))
            return true;
    return false;
}

class Secrets : public CashJourney {
protected:
    void BeforeFrame() override {
        CashJourney::BeforeFrame();
        // Set from this hook and not once in the test, so that a filter changed in between is put
        // back the next time the hook runs.
        Log::SetCurrentLogFilter(LogFilter::logDebug);
    }

    /// Every request that carries something personal.
    void SendBindings() {
        HTTPNetMgr& net = *HTTPNetMgr::Instance();
        net.SendWithdrawAccountBindWechatRequest(
            {.accessToken = "token-of-a-test", .idNo = IdNumber, .openId = "o"});
        net.SendWithdrawAccountBindAlipayRequest("张三", IdNumber, Phone);
        net.SendTaskWithDrawBindPhoneSyRequest({}, {}, "token-of-a-test");
        net.SendTaskWithDrawBindPhoneTicket_PostRequest({}, {}, Phone);
        net.SendTaskWithDrawBindPhone_PostRequest({}, {}, "7391");
        net.SendTask_YoungAgeLimit_PostRequest({}, {}, "张三", IdNumber);
        net.SendAccountBindIdCardRequest("张三", IdNumber);
        Wait(5.5);
    }

    /// The keys, and whatever secret the server has been sent.
    std::set<std::string> SecretsSoFar() {
        std::set<std::string> secrets{Phone, IdNumber, "local-share-secret", "local-wechat-secret"};
        for (const char* key : KeySettings)
            secrets.insert(Settings::GetString(key));
        for (const char* field : SecretFields) {
            // Each field must add at least one new value, which proves that the journey really
            // sent it. A value already in the set does not count, so an id_no that reads just like
            // IdNumber would fail here.
            const std::size_t before = secrets.size();
            for (const server::Request& request : Server().Requests())
                if (const std::string value = request.Field(field); !value.empty())
                    secrets.insert(value);
            EXPECT_GT(secrets.size(), before) << "The journey sent no " << field;
        }
        return secrets;
    }
};

TEST_F(Secrets, NoLogOrJournalHoldsAKeyATokenACodeOrAnIdentityNumber) {
    // The server runs in this process, so its output is caught too.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    std::set<std::string> secrets;
    Guarded([&] {
        AdViewer::Script(AdKind::HalfInterstitial, AdScript::LoadFails);
        player.PassStartGate();
        LogDeeper::Instance().InitLogDeeper(true, false, false, false);

        // The carrier's token is refused, which leads to the login by text message.
        Server().Inject({.path = "bind/phone_sy", .status = 2000});
        player.TapWhenReady("GetMoneyLoginWindow/Btn_Phone");
        player.TapWhenReady("OneKeyAuth/Btn_Allow");
        player.BindPhoneByCode(Phone);
        Server().ClearFaults();
        player.WaitForQuestion();
        Wait(2);
        TakeFirstPacket();
        EarnLevelPacket();
        player.Tap("GetMoneyTakeItWindow/Btn_Open");
        ads.WatchToTheEnd();
        AcceptClaim();
        CashMgr::Instance().OnClickBindWechat();
        player.TapWhenReady("WechatAuth/Btn_Allow");
        Wait(1);

        // The two braces opened are never closed, so this reply is not valid JSON, yet it carries
        // the identity number in plain text. An error message that quotes the body would give it
        // away.
        const std::string echo = Format(R"({{"status": 1000, "data": {{"open_uid": "{0}", "id_no": "{1}")",
                                        HTTPNetMgr::Instance()->GetOpenUid(), IdNumber);
        for (const server::Fault& fault :
             {server::Fault{}, {.httpStatus = 500}, {.status = 2000}, {.body = echo}}) {
            Server().Inject(fault);
            SendBindings();
        }
        // This reads the server's list of requests, so it has to come before StopServer. The
        // bindings then go out once more to cover the messages for a lost connection.
        secrets = SecretsSoFar();
        StopServer();
        SendBindings();
        App().Quit();
        Step();
    });
    // Fetching the text also ends the capture, so what the expectations below print reaches the
    // console again.
    std::map<std::string, std::string> logs{{"stdout", ::testing::internal::GetCapturedStdout()},
                                            {"stderr", ::testing::internal::GetCapturedStderr()}};
    for (const std::string& name : Files::List(DataFolder() + "/Log"))
        logs[name] = Files::Read(DataFolder() + "/Log/" + name);

    // These guard against an empty search that would pass by finding nothing. The four logs are
    // the two streams and two files, so another file in the folder fails the test until it is
    // accounted for here.
    EXPECT_THAT(logs["stderr"], HasSubstr("EnableLog"));
    EXPECT_THAT(logs["standins.jsonl"], HasSubstr("OpenAuthPage"));
    EXPECT_EQ(logs.size(), 4u);
    for (const auto& [name, text] : logs)
        for (const std::string& secret : secrets)
            EXPECT_FALSE(HoldsWord(text, secret)) << name << " holds " << secret;
}

} // namespace
} // namespace sorrelwick::test
