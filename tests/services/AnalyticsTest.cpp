#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "kernel/config/AppConfig.h"
#include "kernel/crypto/EncryptHelper.h"
#include "kernel/record/FileBasedPrefs.h"
#include "platform/loop/DateTime.h"
#include "platform/native/Native.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "services/ServicesFixture.h"
#include "services/analytics/DataAnalyzeConfig.h"
#include "services/analytics/DataAnalyzeManager.h"
#include "services/analytics/adapters/AdapterRegistry.h"
#include "services/share/ShareConfig.h"
#include "support/kernel/KernelFixture.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

class Analytics : public ServicesFixture {
protected:
    static IDataAnalyzeManager& Analyze() { return AppBoot::DataAnalyze(); }

    /// The events of a run that the player stays in for longer than 15 seconds.
    Calls RealUserEventsOn(const DateTime& date) {
        Clock().SetUtcMilliseconds(date.ToUnixMilliseconds());
        WaitAtConsent();
        EXPECT_THAT(CallsWith("rangers", "\"f_"), IsEmpty());
        Wait(14);
        Calls events = CallsWith("rangers", "\"f_");
        Restart();
        return events;
    }
};

TEST_F(Analytics, EachBackEndGetsItsOwnPartOfTheFirstStart) {
    WaitAtConsent();
    const std::string uid = AppBoot::DataRecord().GetString("uid");
    const auto start = [](std::string_view backEnd) {
        Calls calls = Journal::CallsOf(backEnd);
        std::erase_if(calls, [](const std::string& call) {
            return call.find("ui_") != call.npos || call.starts_with("Analytics.Page");
        });
        return calls;
    };

    ASSERT_FALSE(uid.empty());
    EXPECT_THAT(start("umeng"),
                ElementsAre(R"(Analytics.Event("user_install"))", R"(Analytics.Event("user_open"))",
                            R"(Analytics.Event("user_register"))", "GA.ProfileSignIn(\"" + uid + "\")",
                            R"(Analytics.Event("user_login"))"));
    EXPECT_THAT(start("sensors"), ElementsAre("login(\"" + uid + "\")",
                                              R"(track("user_login",{"content_id":1004,"module":1}))"));
    EXPECT_THAT(start("rangers"), ElementsAre(R"(register("marn"))", "marnLogin(\"" + uid + R"(","marn"))"));
    EXPECT_THAT(start("talkingdata"), ElementsAre("TalkingDataGA.BackgroundSessionEnabled()",
                                                  R"(TalkingDataGA.OnStart("local-talkingdata","desktop"))",
                                                  R"(TalkingDataGA.OnEvent("user_install",{}))",
                                                  R"(TalkingDataGA.OnEvent("user_open",{}))",
                                                  R"(TalkingDataGA.OnEvent("user_register",{}))",
                                                  "TDGAProfile.SetProfile(\"" + uid + "\")",
                                                  R"(TalkingDataGA.OnEvent("user_login",{}))"));
    EXPECT_THAT(
        start("bugly"),
        ElementsAre("ConfigDebugMode(false)",
                    R"(ConfigDefault("desktop",")" + AppConfig::Instance().AppVersion() + R"(",null,0))",
                    "SetReportSeverity(5)", "SetQuitAfterReport(false)", "RegisterLogCallback(null)",
                    R"(InitWithAppId("local-bugly-android"))", "EnableExceptionHandler()",
                    "SetUserId(\"" + uid + "\")"));

    player.PassStartGate();
    EXPECT_THAT(Journal::CallsOf("umeng"),
                IsSupersetOf({R"(Analytics.StartWithAppKeyAndChannelId("<withheld>","desktop"))",
                              "Analytics.SetLogEnabled(false)"}));
    const std::string journal = Files::Read(Journal::Path());
    for (const std::string& secret :
         {ShareConfig::Instance()->GetAppSecret(), ShareConfig::Instance()->GetWechatAppSecret(),
          ShareConfig::Instance()->GetAppKey(), Settings::GetString("appSecret")})
        EXPECT_THAT(journal, Not(HasSubstr(secret)));

    Restart();
    player.PassStartGate();
    EXPECT_THAT(CallsWith("talkingdata", "\"user_"),
                ElementsAre(HasSubstr("user_open"), HasSubstr("user_login")));
}

TEST_F(Analytics, EveryOperationReachesEachBackEndInItsOwnForm) {
    using enum PaySourceType;
    struct Case {
        Action operation;
        Calls calls;
    };
    // clang-format off
    const Case cases[] = {
        {[] { Analyze().CustomEventCount("not_in_the_table"); },
         {R"(rangers track("not_in_the_table"))",
          R"(talkingdata TalkingDataGA.OnEvent("not_in_the_table",{}))"}},
        {[] { Analyze().CustomEventCount("f_app_start", "x"); },
         {R"(umeng Analytics.Event("f_app_start","x"))",
          R"(sensors track("f_app_start",{"content_id":1005,"module":1,"args":"{\"label\":\"x\"}"}))",
          R"(rangers track("f_app_start",{"label":"x"}))",
          R"(talkingdata TalkingDataGA.OnEvent("f_app_start",{"label":"x"}))"}},
        {[] { Analyze().CustomEventValue("f_app_start", {{"value", "old"}, {"a", "1"}}, 3); },
         {R"(umeng Analytics.Event("f_app_start",{"value":"old","a":"1"},3))",
          R"(sensors track("f_app_start",{"content_id":1005,"module":1,"args":"{\"value\":3,\"a\":\"1\"}"}))",
          R"(rangers track("f_app_start",{"value":3,"a":"1"}))",
          R"(talkingdata TalkingDataGA.OnEvent("f_app_start",{"value":3,"a":"1"}))"}},
        {[] { Analyze().BeginWindow("ShareWindow"); },
         {R"(umeng Analytics.PageBegin("ShareWindow"))",
          R"(umeng Analytics.Event("ui_ShareWindow_open"))",
          R"(sensors track("ui_ShareWindow_open",{"content_id":7057,"module":7}))",
          R"(rangers track("ui_ShareWindow_open"))",
          R"(talkingdata TalkingDataGA.OnEvent("ui_ShareWindow_open",{}))"}},
        {[] { Analyze().EndWindow("Unlisted", "1500"); },
         {R"(rangers track("ui_Unlisted_close",{"duration":"1500"}))",
          R"(talkingdata TalkingDataGA.OnEvent("ui_Unlisted_close",{"duration":"1500"}))"}},
        {[] { Analyze().AdBtnShow(AdType::banner, "top", "7"); },
         {R"(umeng Analytics.Event("ad_btnshow",{"adtype":"banner","adPosition":"top","adId":"7"}))",
          R"(sensors track("ad_btnshow",{"content_id":5001,"module":5,"args":"{\"adtype\":\"banner\",\"adPosition\":\"top\",\"adId\":\"7\"}"}))",
          R"(talkingdata TalkingDataGA.OnEvent("ad_btnshow",{"adtype":"banner","adPosition":"top","adId":"7"}))"}},
        {[] { Analyze().OnAdShow(AdType::reward, "net", "no number", false); },
         {R"(umeng Analytics.Event("ad_show_reward",{"no number":"0"}))",
          R"(sensors track("ad_show_reward",{"content_id":5029,"module":5,"args":"{\"no number\":\"0\"}"}))",
          R"(rangers adShow("reward","reward","net"))",
          R"(talkingdata TalkingDataGA.OnEvent("ad_show_reward",{"no number":"0"}))"}},
        {[] { Analyze().OnAdShowEnd(AdType::reward, "net", "99999999999", "done"); },
         {R"(umeng Analytics.Event("ad_showend_reward",{"99999999999":"done"}))",
          R"(sensors track("ad_showend_reward",{"content_id":5034,"module":5,"args":"{\"99999999999\":\"done\"}"}))",
          R"(rangers adShowEnd("reward","reward","net","done"))",
          R"(talkingdata TalkingDataGA.OnEvent("ad_showend_reward",{"99999999999":"done"}))"}},
        {[] { Analyze().OnAdClick(AdType::reward, "net", "7"); },
         {R"(umeng Analytics.Event("ad_click_reward",{"id":"7"}))",
          R"(sensors track("ad_click_reward",{"content_id":5039,"module":5,"args":"{\"id\":\"7\"}"}))",
          R"(talkingdata TalkingDataGA.OnEvent("ad_click_reward",{"id":"7"}))"}},
        {[] { Analyze().FailLevel("12"); },
         {R"(umeng GA.FailLevel("12"))",
          R"(sensors track("level_fail",{"content_id":3005,"module":3}))",
          R"(rangers failLevel("12",1))",
          R"(talkingdata TDGAMission.OnFailed("12","failed"))"}},
        {[] { Analyze().Pay(12.5, WechatPay, 3); },
         {R"(umeng GA.Pay(12.5,9,3))",
          R"(sensors track("user_pay",{"content_id":4002,"module":4,"args":"{\"cash\":\"12.5\",\"coin\":\"3\"}"}))",
          R"(talkingdata TDGAVirtualCurrency.OnChargeRequest("ordercoin","1",12.5,"CNY",12.5,"WechatPay"))"}},
        {[] { Analyze().Pay(6, 网银, "gem", 2, 0.1); },
         {R"(umeng GA.Pay(6,3,"gem",2,0.1))",
          R"(sensors track("user_pay",{"content_id":4002,"module":4,"args":"{\"cash\":\"6\",\"item\":\"gem\",\"amount\":\"2\",\"price\":\"0.1\"}"}))",
          R"(rangers pay("money","cash","001",1,"coin","¥",1,1))",
          R"(talkingdata TDGAVirtualCurrency.OnChargeRequest("ordergem","2",6,"CNY",0.1,"网银"))"}},
        {[] { Analyze().Achieve("gold", 5, 2); },
         {R"(umeng GA.Bonus("gold",5,2,10))",
          R"(sensors track("user_achieve",{"content_id":4004,"module":4,"args":"{\"item\":\"gold\",\"amount\":\"5\",\"price\":\"2\"}"}))",
          R"(talkingdata TalkingDataGA.OnEvent("item_achieve",{"gold":"5"}))"}},
    };
    // clang-format on

    WaitAtConsent();
    for (const auto& [operation, calls] : cases)
        EXPECT_THAT(CallsDuring(operation), ElementsAreArray(calls));
}

TEST_F(Analytics, RealUsersAreCountedEachStartEachDayAndOnce) {
    const std::string start = R"(track("f_app_start"))";
    const auto retained = [](const std::string& days) {
        return R"(track("f_daily_retain",{"date":")" + days + "\"})";
    };

    EXPECT_THAT(RealUserEventsOn({2028, 12, 31}),
                ElementsAre(start, retained("0"), R"(track("f_first_install"))"));
    // A leap year counts 365 days too.
    EXPECT_THAT(RealUserEventsOn({2029, 1, 1}), ElementsAre(start));
    EXPECT_THAT(RealUserEventsOn({2029, 1, 4}), ElementsAre(start, retained("3")));
    EXPECT_THAT(RealUserEventsOn({2028, 12, 29}), ElementsAre(start, retained("-2")));
}

TEST_F(Analytics, OnceOnlyEventsKeepTheirFormsApart) {
    WaitAtConsent();
    for (int round = 0; round < 2; ++round) {
        Analyze().CustomEventDailySingle("x_", "y", {{"y", "taken"}, {"a", "1"}});
        Analyze().CustomEventLifeSingle("x_plain");
        Analyze().CustomEventLifeSingle("x_empty", "", EventAttributes());
        Analyze().CustomEventLifeSingle("x_label", "l", EventAttributes{{"a", "1"}});
    }
    EXPECT_THAT(CallsWith("rangers", "\"x_"),
                ElementsAre(R"(track("x_",{"y":"0","a":"1"}))", R"(track("x_plain"))",
                            R"(track("x_empty",{}))", R"(track("x_label",{"label":"l"}))"));
    EXPECT_EQ(player.Saved<int>("x_y"), 0);
}

TEST_F(Analytics, AnUnreadableInstallDateBecomesTodayAndIsNoInstallation) {
    for (const char* stored : {"2026年3月1日", "2026-02-30", "2026-99-00"}) {
        FileBasedPrefs::SetString("installTime", stored);
        WaitAtConsent();
        EXPECT_EQ(player.Saved<std::string>("installTime"), "2026-03-02") << stored;
        EXPECT_THAT(CallsWith("talkingdata", "user_install"), IsEmpty());
        Restart();
    }
}

TEST_F(Analytics, OverlappingWindowsEachReportTheirOwnTime) {
    WaitAtConsent();
    for (const char* name : {"OpenNotifySettingWindow", "PromotionAppsWindow"}) {
        UIManager::OpenUIWindow(name);
        player.WaitFor(name);
        SkipWallClock(100);
    }
    for (const char* name : {"OpenNotifySettingWindow", "PromotionAppsWindow"})
        UIManager::CloseUIWindow(name, false);

    EXPECT_THAT(CallsWith("rangers", "NotifySettingWindow_close"),
                ElementsAre(HasSubstr(R"("duration":"200)")));
    EXPECT_THAT(CallsWith("rangers", "PromotionAppsWindow_close"),
                ElementsAre(HasSubstr(R"("duration":"100)")));
}

TEST_F(Analytics, UmengStartsWithItsDecipheredKeyOrNotAtAll) {
    WaitAtConsent();
    Calls keys;
    Native::Register("umeng.Analytics")
        .Define("StartWithAppKeyAndChannelId",
                [&](const std::string& key, const std::string&) { keys.push_back(key); });
    Analyze().PrivacyOkInit();
    EXPECT_THAT(keys, ElementsAre(HasSubstr("umeng")));

    Settings::SetString("umengAesKey", "0123456789abcdef");
    console.Take(LogType::Error);
    player.PassStartGate();
    EXPECT_THAT(keys, SizeIs(1));
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("cannot be deciphered")));
    EXPECT_THROW(EncryptHelper::Instance().AesStr("text"), CryptoError) << "No key pair is left behind.";
}

using AnalyticsAlone = KernelFixture;

TEST_F(AnalyticsAlone, WhatIsMissingIsLoggedAndLeftOut) {
    EXPECT_FALSE(CreateAnalyzeAdapter(FireBaseAnalyzeConfig()));
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre(HasSubstr("FireBaseAnalyzeAdapter, Sorrelwick.App, Version=0.0.0.0, "
                                      "Culture=neutral, PublicKeyToken=null is null")));

    DataAnalyzeManager manager;
    manager.Login();
    manager.Init();
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("SDKConfig is missing")));

    manager.Shutdown();
    Wait(16);
    EXPECT_FALSE(FileBasedPrefs::HasKey("f_first_install"));
}

} // namespace
} // namespace sorrelwick::test
