/*
 * Runs the debug overlay inside the real game and checks its effects on saved records, the test
 * server and the console. A test typically plays up to the first question, opens the overlay at
 * its command buttons, and then presses labels or types codes through the GUI player. Buttons
 * report through error lines, so the helpers drain the console before a press and collect what the
 * press added. The remaining tests cover how the overlay is brought up, which depends on the
 * channel and on repeated taps on one tab.
 */
#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "debug/QATestMgr.h"
#include "debug/RuntimeDebugTool.h"
#include "game/GameRecords.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "platform/display/OffscreenDisplay.h"
#include "support/GuiPlayer.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {
namespace {

using namespace testing;

class DebugTool : public Journey {
protected:
    void TapAnswerTab(int times) {
        for (int tap = 0; tap < times; ++tap)
            player.Tap("Game_MainWindow/Btn_DaTi");
        // The pause separates one run of taps from the next.
        Wait(5);
    }

    /// Plays up to the first question, and opens the overlay at the buttons.
    void OpenCommands() {
        player.StartPlaying();
        RuntimeDebugTool::Instance()->SetShowFullWindow(true);
        Step(4);
        gui.Press("Debug");
        // Errors logged while starting up are discarded, so that the first button's errors can be
        // matched exactly.
        console.Take(LogType::Error);
    }

    std::vector<std::string> ErrorsOfButton(std::string_view label) {
        gui.Press(label);
        // Some buttons answer later than the frame of the press, so their lines get a second to
        // arrive.
        Wait(1);
        return console.Take(LogType::Error);
    }

    void Enter(std::string_view code) {
        gui.Type(code);
        gui.Press("Enter");
    }

    GuiPlayer gui{*this};
};

TEST_F(DebugTool, TheDefaultChannelHasNoOverlay) {
    player.StartPlaying();
    // More taps than the 21 used in the debug channel, so a missing overlay is due to the channel
    // and not to too few taps.
    TapAnswerTab(25);
    EXPECT_FALSE(Player::Find("RuntimeDebugTool"));
    EXPECT_FALSE(RunState::Find<Gui>());
}

TEST_F(DebugTool, HiddenTapsBringUpTheOverlayInTheDebugChannel) {
    OffscreenDisplay::Install(540, 960);
    // The channel comes from the settings, which therefore have to be in place before the game
    // starts.
    UseSettings(R"({"device": {"channel": "brim"}})");
    player.StartPlaying();
    TapAnswerTab(20);
    EXPECT_FALSE(RunState::Find<Gui>());
    TapAnswerTab(21);
    TapAnswerTab(21);
    // The exact match also shows that the second run of 21 taps added no second overlay, whose
    // labels would appear here too.
    ASSERT_THAT(gui.Labels(), ElementsAre("30.00", "FPS"));
    player.Screenshot("debug_icon");

    // The counter on the icon is what expands it to the full window.
    gui.Press("0");
    gui.Press("Debug");
    const auto controls = gui.Controls();
    // The first eight controls are the five of the top row and the three pages under Debug; the
    // commands follow them.
    EXPECT_THAT(std::vector(controls.begin() + 8, controls.end()),
                ElementsAre("创蓝Init", "创蓝PreGetPhoneInfo", "创蓝OneKeyAuth", "UID", "基本信息",
                            "QA模式开", "QA模式关", "时长排行", "广告信息", "IDFA", "OpenUID", "HelloWorld"));
    // Sharing the x of the first button means that these two begin new rows.
    for (const char* rowStart : {"QA模式开", "OpenUID"})
        EXPECT_EQ(gui.AreaOf(rowStart).x, gui.AreaOf("创蓝Init").x);
    player.Screenshot("debug_buttons");

    for (const char* label : {"广告信息", "HelloWorld", "UID", "Select", ""})
        gui.Press(label);
    player.Screenshot("debug_select");
    gui.Press("Code");
    // The argument is not a number, so this logs the "should be int" line that is pressed in the
    // console below.
    Enter("user_time_hack 一小时");
    gui.Type("user");
    player.Screenshot("debug_code");
    gui.Press("Console");
    gui.Press("should be int");
    player.Screenshot("debug_console");
    gui.Press("Window");
    player.Screenshot("debug_window");
    gui.Press("Billboard");
    player.Screenshot("debug_billboard");
    gui.Scroll(gui.AreaOf("Device").Center(), -100);
    gui.Press("in Hierarchy");
    gui.Scroll(gui.AreaOf("in Hierarchy").Center(), -3);
    player.Screenshot("debug_census");
}

TEST_F(DebugTool, ButtonsReportThePlayerAndOpenTheRanking) {
    OpenCommands();
    const auto uid = player.Saved<std::string>("uid");
    EXPECT_THAT(ErrorsOfButton("UID"), ElementsAre(HasSubstr("uid is : " + uid)));
    EXPECT_THAT(ErrorsOfButton("OpenUID"), ElementsAre(player.Saved<std::string>("open_uid")));
    EXPECT_THAT(ErrorsOfButton("IDFA"), ElementsAre(MatchesRegex("old: .+"), MatchesRegex("new: .+")));
    EXPECT_THAT(ErrorsOfButton("广告信息"),
                ElementsAre(ContainsRegex("\n\r current: \\{\"SplashShowNum.*\n\r today: \\{")));

    // With the key removed first, the value read back below must have been written after this
    // point.
    AppBoot::DataRecord().DeleteKey("CurrentVerCode");
    EXPECT_THAT(ErrorsOfButton("基本信息"), IsEmpty());
    EXPECT_GT(player.Saved<int>("CurrentVerCode"), 0);
    // The expected id is what the server received in the latest request, so the overlay is
    // compared with an independent source.
    const std::string deviceId = Server().Requests("auth/user/info").back().Field("device_id");
    EXPECT_THAT(RuntimeDebugTool::Instance()->UserInfo(),
                AllOf(HasSubstr("\n\r uid: " + uid),
                      HasSubstr("\n\r device_id: " + deviceId + "\n\r channel: desktop")));

    gui.Press("QA模式开");
    EXPECT_FALSE(AppBoot::DataRecord().HasKey(QATestMgr::Constant_IsQAMode));
    gui.Press("时长排行");
    player.WaitFor("WebBroserWindow");
}

TEST_F(DebugTool, OneKeyButtonsNeedTheirInitAndNeverLogTheToken) {
    // After a failure the game's own login leaves the carrier alone.
    player.StartPlaying();
    // The record must be set before the restart, because the login that reads it runs as the game
    // starts again.
    LoginRecords::IsChuangLanFailure.Set(true);
    Restart();
    OpenCommands();
    // Without this the rest would prove little: a token from the login would mean that the carrier
    // had already been set up.
    ASSERT_FALSE(OneKeyAuthMgr::Instance().GetAuthToken());
    EXPECT_THAT(ErrorsOfButton("创蓝PreGetPhoneInfo"), Contains(HasSubstr("has not been initialised")));
    EXPECT_THAT(ErrorsOfButton("创蓝Init"), Contains(ContainsRegex("创蓝-成功-[0-9]+-成功")));

    gui.Press("创蓝OneKeyAuth");
    gui.Press("Close");
    player.TapWhenReady("OneKeyAuth/Btn_Allow");
    Wait(1);
    const std::string token = OneKeyAuthMgr::Instance().GetAuthToken().value();
    // An empty token is a substring of any line, so the check below would fail for a misleading
    // reason.
    ASSERT_THAT(token, Not(IsEmpty()));
    // The masked form must be present, so the check for the token cannot pass merely because
    // nothing was logged.
    EXPECT_THAT(console.Take(LogType::Error),
                AllOf(Contains(HasSubstr("-***")), Each(Not(HasSubstr(token)))));
}

TEST_F(DebugTool, CodesCreditPlayTimeAndDeleteAllButTheChosenDevice) {
    OpenCommands();
    gui.Press("Code");
    // Read beforehand because the play-time total need not be zero; the code must add exactly 3600
    // to it.
    const int played = Server().ReadPlayer().Total(server::counter::PlaySeconds);
    Enter("user_time_hack 3600");
    EXPECT_EQ(Server().ReadPlayer().Total(server::counter::PlaySeconds), played + 3600);

    // The device is chosen before the delete, so there is a choice for the delete to spare while
    // the uid goes.
    Enter("user_account_login x");
    Enter("user_data_delete");
    EXPECT_FALSE(AppBoot::DataRecord().HasKey("uid"));
    EXPECT_EQ(player.Saved<std::string>("QA_DEVICEID"), "x");
}

} // namespace
} // namespace sorrelwick::test
