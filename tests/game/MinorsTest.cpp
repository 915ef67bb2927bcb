/*
 * Runs the checks on young players against a test server whose answer about the player's identity
 * the tests set beforehand. A check goes through YoungAgeMgr, which either calls the entry
 * callback or puts a window in the way; the tests read the visible panels, count the entries in
 * the fixture and tap on as a player would. An answer has to be set before the check that is to
 * receive it. The play-time rule is tested on the manager itself with fixed times, and the name
 * form by typing into it.
 */
#include "game/minors/YoungAgeMgr.h"
#include "kernel/json/JsonValue.h"
#include "platform/loop/DateTime.h"
#include "support/game/QuizJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

constexpr auto IdentityPath = "anti_addiction";

/// Of a local time in the week from Monday 2 March 2026, in the test clock's zone.
std::int64_t UnixSeconds(int weekday, int hour, int minute = 0) {
    // The date is taken as UTC and then moved back eight hours, for a zone of UTC+8: weekday 5 at
    // 20:59 is 6 March 20:59 there and 12:59 UTC. Weekday 8 runs on into Monday 9 March.
    return DateTime{2026, 3, 1 + weekday, hour, minute}.ToUnixMilliseconds() / 1000 - 8 * 3600;
}

class Minors : public QuizJourney {
protected:
    void ServerSays(int age, int result, std::int64_t time = 0) {
        const auto identity = JsonValue::Object({{"age", age}, {"result", result}, {"current_time", time}});
        Server().Inject({.path = IdentityPath,
                         .body = JsonValue::Object({{"status", 1000}, {"data", identity}}).ToString()});
    }

    void PassGate() {
        YoungAgeMgr::Instance().CheckYoungAge([this] { ++entries; });
        Wait(0.5);
    }

    static std::string NoticesShown() {
        // The names are joined, so a comparison with one name also proves the other two panels
        // hidden. With no panel showing the result is empty.
        std::string shown;
        for (const char* panel : {"Go_Age8Limit", "Go_Age16Limit", "Go_TimeLimitPanel"})
            shown += Player::Sees(panel) ? panel : "";
        return shown;
    }

    void Submit(std::string_view name, std::string_view id) {
        player.Fill("Input_Name", name);
        player.Fill("Input_ID", id);
        player.TapWhenReady("Btn_Check");
    }

    int entries = 0;
};

TEST_F(Minors, PlayTimeIsFridayToSundayBeforeNineInTheEvening) {
    // The cases sit on the edges: Friday opens at midnight, 20:59 is still in and 21:00 is out,
    // and the Monday midnight after Sunday is closed again.
    const std::pair<std::int64_t, bool> cases[] = {
        {UnixSeconds(4, 20), false}, {UnixSeconds(5, 0), true}, {UnixSeconds(5, 20, 59), true},
        {UnixSeconds(5, 21), false}, {UnixSeconds(7, 0), true}, {UnixSeconds(8, 0), false}};
    for (const auto& [time, canEnter] : cases) {
        YoungAgeMgr::Instance().SetCurrentTime(time);
        EXPECT_EQ(YoungAgeMgr::Instance().CheckGameTimerCanEnter(), canEnter) << time;
    }
}

TEST_F(Minors, TheRealNameFormChecksOnlyTheLengthAndSendsNothing) {
    Start(true);
    player.Tap("Btn_YoungAgeLimit");
    Wait(0.5);
    player.Screenshot("real_name_notice");
    player.Tap("Btn_OpenNameInput");
    // Forgets the requests made so far, so that the count of id_card below covers just what the
    // form causes.
    Server().ClearRequests();

    Submit("", "110101199003070000");
    EXPECT_TRUE(player.Sees("Go_NotInput"));
    player.Screenshot("real_name_form");
    Submit("张三", "1101011990030700");
    player.Screenshot("real_name_wrong");
    player.Tap("Btn_WrongBack");
    EXPECT_FALSE(YoungAgeMgr::IsBindIdCard());

    // A full-width space, two Chinese characters, thirteen digits and a space pass here, while
    // sixteen plain digits failed above: the content is not looked at.
    Submit("张三", "　号码1011990030700 ");
    player.Screenshot("real_name_done");
    player.Tap("Btn_CheckDone");
    player.WaitForQuestion();
    EXPECT_EQ(Sent("id_card"), 0);
    EXPECT_FALSE(player.Sees("Btn_YoungAgeLimit"));
    EXPECT_TRUE(player.Saved<bool>("ID_IS_BIND"));
}

TEST_F(Minors, TheGateShowsTheNoticeThatFitsAndKeepsTheWayOnOfAnEarlierNotice) {
    Start(false);
    // The order of the cases matters. The first and the last send the same answer, but by the last
    // one Go_Age16Limit has been shown and stays in place of Go_TimeLimitPanel.
    const struct {
        int age, result;
        std::int64_t time;
        std::string notice;
    } cases[] = {{18, 2, UnixSeconds(4, 12), "Go_TimeLimitPanel"},
                 {17, 1, UnixSeconds(6, 12), "Go_Age8Limit"},
                 {18, 2, UnixSeconds(6, 12), "Go_Age16Limit"},
                 // Outside the play time the notice comes without a way on, and keeps the last one.
                 {18, 2, UnixSeconds(4, 12), "Go_Age16Limit"}};
    for (const auto& [age, result, time, notice] : cases) {
        UIManager::CloseIfOpen("YoungAgeLimitWindow", false);
        ServerSays(age, result, time);
        PassGate();
        EXPECT_EQ(NoticesShown(), notice) << age << " " << time;
        player.Screenshot("minors_" + notice);
    }
    EXPECT_EQ(entries, 0);
    // The kept notice still has its button, which lets the player in although the server's time is
    // a Thursday.
    player.TapWhenReady("Btn_Age16LimitOk");
    EXPECT_EQ(entries, 1);

    ServerSays(17, 1, UnixSeconds(4, 12));
    PassGate();
    EXPECT_EQ(NoticesShown(), "Go_Age8Limit");
    player.Tap("Btn_Age8LimitOk");
    EXPECT_TRUE(WaitForQuit());
}

TEST_F(Minors, TheGatesFormCannotBeClosedAndItsButtonOnlyChecksThePlayerAgain) {
    Start(false);
    PassGate();
    player.PressBack();
    player.Tap("Btn_OpenNameInput");
    Wait(0.5);
    player.Screenshot("real_name_gate");
    EXPECT_FALSE(player.Sees("Btn_Close"));
    Submit("张三", "110101199003070000");

    // Result 2 brings the notice even at age 30; with result 1 further down, the same age enters
    // without a tap.
    ServerSays(30, 2, UnixSeconds(6, 12));
    player.Tap("Btn_CheckDone");
    player.TapWhenReady("Btn_Age16LimitOk");
    EXPECT_EQ(entries, 1);
    Wait(0.5);
    player.Screenshot("real_name_gate_checked");
    EXPECT_TRUE(player.Sees("Btn_CheckDone"));
    EXPECT_FALSE(player.CanAnswer());

    // While the server does not know the player, each check brings a fresh form.
    ServerSays(30, 0);
    player.Tap("Btn_CheckDone");
    Wait(0.5);
    EXPECT_TRUE(player.Sees("Btn_OpenNameInput"));

    ServerSays(30, 1);
    PassGate();
    EXPECT_EQ(entries, 2);
    YoungAgeMgr::Instance().OnGameCheckInfo();
    Wait(0.5);
    EXPECT_FALSE(UIManager::GetUI("YoungAgeLimitWindow"));
}

TEST_F(Minors, TheGateGivesUpAtTheThirdFailure) {
    Start(false);
    Server().Inject({.path = IdentityPath, .httpStatus = 500});
    PassGate();
    WaitForFloat("未检测到网络连接，请退出重试");
    // Leaves time for a fourth request, which would then show in the count.
    Wait(3);
    EXPECT_EQ(Sent(IdentityPath), 3);
    EXPECT_EQ(entries, 0);
}

} // namespace
} // namespace sorrelwick::test
