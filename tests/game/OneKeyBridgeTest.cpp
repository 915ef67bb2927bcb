/*
 * Tests the way from the carrier's SDK through the native bridge to the game's listeners. Connect
 * registers a fake holder class that keeps the proxy handed over by Init; Answer calls that proxy
 * from another thread, and Step runs the frame in which the listeners hear of it. The outcomes
 * gather in heard, in order of arrival.
 */
#include "game/onekey/ChuanLanCallback.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "platform/native/Native.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The bridge, with the test in the place of the carrier's SDK.
class OneKeyBridgeThreads : public KernelFixture {
protected:
    void Connect() {
        // The settings have to be in place before Init, which fails without them, as the last test
        // shows.
        WritePackaged("Resources/OneKeyAuthConfig.asset", R"({"_appId_Android": "app-1"})");
        Native::Register("cn.marn.hubralib.onekeylogin.OneKeyLoginHolder")
            .Define("InitChuangLan", [this](const std::string& appId, const NativeHandle& given) {
                EXPECT_EQ(appId, "app-1");
                proxy = given;
            });
        OneKeyAuthMgr::Instance().Init(Listener());
    }

    OneKeyListener Listener() {
        const auto noting = [this](std::string outcome) {
            // The text is captured by value because the returned callback outlives this call.
            return [this, outcome](const OneKeyResult& result) {
                heard.push_back(outcome + " " + result.message.value_or("<none>"));
            };
        };
        return ChuanLanCallback::Create(noting("ok"), noting("failed"));
    }

    void Answer(const char* method, const char* message) {
        // Joining at once means that the SDK's call is over when Answer returns. An empty heard
        // after it therefore shows that the message is waiting for the frame, not that the thread
        // is late.
        std::thread([&] { proxy->Call(method, 1000, message); }).join();
    }

    NativeHandle proxy;
    std::vector<std::string> heard;
};

TEST_F(OneKeyBridgeThreads, AnswersWaitForTheFrameAndAMessageWithATokenIsReducedToIt) {
    // Before Init there is no token at all; after it the token is an empty string until an answer
    // brings one.
    EXPECT_EQ(OneKeyAuthMgr::Instance().GetAuthToken(), std::nullopt);
    Connect();
    EXPECT_EQ(OneKeyAuthMgr::Instance().GetAuthToken(), "");

    Answer("onOneKeyLoginSuccess", R"({"token": "secret"})");
    Answer("onOneKeyLoginSuccess", "ready");
    // A failure is passed on whole, token and all, and leaves the token of the earlier success in
    // place.
    Answer("onOneKeyLoginFail", R"({"token": "expired"})");
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("ok secret", "ok ready", R"(failed {"token": "expired"})"));
    EXPECT_EQ(OneKeyAuthMgr::Instance().GetAuthToken(), "secret");

    // Valid JSON without a token field reaches the listener with no message, and also takes away
    // the token held so far.
    Answer("onOneKeyLoginSuccess", R"({"tokens": 2})");
    Step();
    EXPECT_EQ(heard.back(), "ok <none>");
    EXPECT_EQ(OneKeyAuthMgr::Instance().GetAuthToken(), std::nullopt);
}

TEST_F(OneKeyBridgeThreads, AMalformedMessageIsNotQuotedAndHoldsUpNoOther) {
    Connect();
    // The string is never closed, so parsing fails. The error that is logged must not contain the
    // text, as it may hold a token.
    Answer("onOneKeyLoginSuccess", R"({"token": "secret)");
    Answer("onOneKeyLoginSuccess", "ready");
    Step();

    EXPECT_THAT(heard, ElementsAre("ok ready"));
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre(Not(HasSubstr("secret"))));
}

TEST_F(OneKeyBridgeThreads, TheSdkMayAnswerAfterTheRunHasEnded) {
    Connect();
    Restart();
    Answer("onOneKeyLoginSuccess", "ready");
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(OneKeyBridgeThreads, WithoutItsSettingsEveryStepFails) {
    OneKeyAuthMgr& oneKey = OneKeyAuthMgr::Instance();
    oneKey.Init(Listener());
    oneKey.PreGetPhoneInfo(Listener());
    // Of the two listeners given here just one hears of the failure, so the three calls make three
    // entries.
    oneKey.OneKeyAuth(Listener(), Listener(), nullptr);
    Step();

    EXPECT_THAT(heard, ElementsAre(HasSubstr("failed"), HasSubstr("failed"), HasSubstr("failed")));
    EXPECT_THAT(console.Take(LogType::Error),
                testing::Contains(HasSubstr("Not Find OneKeyAuthConfig File.")));
}

} // namespace
} // namespace sorrelwick::test
