#include "platform/native/Permissions.h"
#include "platform/storage/Settings.h"
#include "services/ServicesFixture.h"
#include "services/device/SDKTools.h"
#include "services/notify/NotifyMgr.h"
#include "services/review/ReviewManager.h"
#include "standins/Standins.h"
#include "ui/window/UIManager.h"

#include <thread>

namespace sorrelwick::test {
namespace {

/// The stand-ins without the game.
class Device : public RunFixture {
protected:
    void OnRunStarted() override { standins::InstallStandins(); }
};

class DeviceThreads : public Device {
protected:
    void AskForValidity() {
        const auto hear = [this, main = std::this_thread::get_id()](const std::string& answer) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            heard.push_back(answer);
        };
        SDKTools::Instance().GetDeviceValidInfo(std::make_shared<SDKTools::DeviceValidCallback>(
            [hear](int status) { hear(std::to_string(status)); },
            [hear](const std::string&) { hear("error"); }));
    }

    std::vector<std::string> heard;
};

TEST_F(DeviceThreads, TheValidityAnswerComesLaterOnTheMainThreadOrNeverAfterTheQuit) {
    Settings::Overlay(R"({"device": {"validityStatus": 3}, "standins": {"device": {"delay": 2}}})");
    AskForValidity();
    Settings::Overlay(R"({"standins": {"device": {"validity": "fail", "validityDelay": 0}}})");
    AskForValidity();
    SDKTools::Instance().GetDeviceValidInfo(nullptr);
    EXPECT_THAT(heard, IsEmpty());
    Wait(1.9);
    EXPECT_THAT(heard, ElementsAre("error"));
    Wait(0.2);
    EXPECT_THAT(heard, ElementsAre("error", "3"));

    AskForValidity();
    Restart();
    Wait(3);
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(Device, FactsComeFromTheSettingsAndTheIdIsNeverEmpty) {
    const SDKTools& tools = SDKTools::Instance();
    Settings::Overlay(R"({"device": {"id": "", "channel": "brim", "simCount": 2, "emulator": true}})");
    EXPECT_EQ(std::tuple(tools.GetNewDeviceID(), tools.GetChannelID(), tools.GetSimCardNum(),
                         tools.GetIsEmulator(), tools.GetIsDeviceRooted(), tools.GetIsDevMode()),
              std::tuple("desktop", "brim", 2, true, false, false));
    EXPECT_EQ(tools.Get3DTouchInfo(), Vector3());
}

TEST_F(Device, APermissionIsAskedForUntilItIsAnswered) {
    using enum PermissionState;
    const auto request = [](const char* outcome, const std::vector<std::string>& permissions) {
        Settings::SetString("standins.permissions.request", outcome);
        return RunState::Get<IPermissionService>().Request(permissions);
    };
    EXPECT_THAT(request("cancel", {"a", "b"}), ElementsAre(ShouldAsk, ShouldAsk));
    EXPECT_THAT(request("fail", {"a"}), ElementsAre(Denied));
    Restart();
    EXPECT_THAT(request("ask", {"a", "b"}), ElementsAre(Denied, Granted));
    EXPECT_THROW(request("perhaps", {"a"}), SettingsError);
}

TEST_F(Device, StoreLinksOpenOnlyWhereThereIsAStore) {
    ReviewManager review;
    EXPECT_FALSE(review.ReviewInTaptap_android("42"));
    review.ReviewInGooglePlay_android("a.b&c");
    Settings::Overlay(R"({"device": {"packages": ["com.taptap"]}, "taptapHost": "store"})");
    EXPECT_TRUE(review.ReviewInTaptap_android("42"));
    EXPECT_THAT(OpenedAddresses(),
                ElementsAre("market://details?id=a.b&c", "taptap://store/app?tab_name=review&app_id=42"));
}

TEST_F(Device, TheReminderIsPutOffWhileScheduledAndClearedOnceDelivered) {
    Settings::Overlay(R"({"standins": {"notifications": {"firstId": 131433445}}})");
    NotifyMgr& notify = *NotifyMgr::Instance();
    const auto lastCall = [] { return Journal::CallsOf("notifications").back(); };
    const auto returnAfter = [&](double seconds) {
        App().SetPaused(true);
        Clock().Advance(seconds);
        App().SetPaused(false);
    };

    notify.UpdateNotify(NotifyMgr::ReminderId, "title", "text", 3600);
    EXPECT_EQ(
        lastCall(),
        R"(RegisterChannel({"id":"sorrelwick","name":"奖励通知","description":"Generic notifications","importance":3}))");

    ASSERT_EQ(notify.SendNotify("title", "text", 10), NotifyMgr::ReminderId);
    const std::int64_t due = Clock().LocalMilliseconds() + 3'600'000;
    notify.UpdateNotify(NotifyMgr::ReminderId, "new", "words", 3600);
    returnAfter(3599);
    EXPECT_EQ(lastCall(), R"(Replace(131433445,{"title":"new","text":"words","fireTime":)" +
                              std::to_string(due) + R"(},"sorrelwick"))");
    returnAfter(1);
    EXPECT_EQ(lastCall(), "Cancel(131433445)");

    const int other = notify.SendNotify("title", "text", 10);
    returnAfter(10);
    notify.UpdateNotify(other, "title", "text", 3600);
    EXPECT_EQ(lastCall(), "Cancel(131433446)");
}

using DevicePrompts = ServicesFixture;

TEST_F(DevicePrompts, TheUpdatePromptLeadsOnlyToASafeAddress) {
    WaitAtConsent();
    for (const char* address : {"file:///etc/passwd", "https://example.com/app"}) {
        SDKTools::Instance().GoToUpdateApp(address, "标题", "说明", false);
        player.TapWhenReady("UpdateGameVersionWindow/Btn_Update");
        player.Tap("UpdateGameVersionWindow/Btn_NoUpdate");
        player.WaitUntilGone("UpdateGameVersionWindow");
    }
    EXPECT_THAT(OpenedAddresses(), ElementsAre("https://example.com/app"));
    EXPECT_THAT(Journal::CallsOf("device"),
                Contains(R"(UpdateApp("https://example.com/app","标题","说明",0))"));
}

TEST_F(DevicePrompts, TheNotificationPromptLeadsToTheSystemSettings) {
    WaitAtConsent();
    UIManager::OpenUIWindow("OpenNotifySettingWindow");
    Wait(1);
    player.Screenshot("services_notify_prompt");
    player.Tap("OpenNotifySettingWindow/Btn_GoSetting");
    player.WaitUntilGone("OpenNotifySettingWindow");
    player.Screenshot("standin_notify_settings");
    player.Tap("NotifySettings/Btn_Back");
    EXPECT_FALSE(player.Sees("NotifySettings"));
}

} // namespace
} // namespace sorrelwick::test
