#include "net/HTTPNetMgr.h"
#include "platform/storage/Files.h"
#include "services/ServicesFixture.h"
#include "services/share/ShareMgr.h"

namespace sorrelwick::test {
namespace {

class ServicesJourney : public ServicesFixture {
protected:
    /// The first argument of each such call, from the login on.
    static Calls EventsOf(std::string_view backEnd, std::string_view call) {
        // Each user_login empties the list, and the login itself is not added. For "a",
        // "user_login", "b" the result is just "b", so what came before the last login does not
        // count.
        Calls events;
        for (const standins::JournalEntry& entry : Journal::Read()) {
            if (entry.backEnd != backEnd || entry.call != call)
                continue;
            const std::string& event = entry.arguments.Items().front().AsString();
            if (event == "user_login")
                events.clear();
            else
                events.push_back(event);
        }
        return events;
    }
};

TEST_F(ServicesJourney, EveryBackEndCountsEveryEventAndTheJournalHoldsNoToken) {
    player.StartPlaying();
    player.TapWhenReady("Game_MainWindow/Btn_More");
    player.TapWhenReady("PromotionAppsWindow/Download");
    player.Tap("PromotionAppsWindow/Btn_close");
    player.TapWhenReady("Game_MainWindow/Btn_FenXiang");
    player.TapWhenReady("GetMoneyShareBetaWindow/Btn_yaoqing");
    player.WaitFor("ShareWindow");
    Wait(1);
    player.Screenshot("services_poster_in_game");
    player.Tap("ShareWindow/Btn_Share");
    player.TapWhenReady("SharePreview/Btn_Allow");
    Wait(15);

    Calls events = EventsOf("talkingdata", "TalkingDataGA.OnEvent");
    // Guards the two comparisons below, which equal but empty lists would pass as well.
    EXPECT_THAT(events, ::testing::IsSupersetOf({"bind_wechat_success", "game_click_othergame",
                                                 "game_click_share", "f_app_start"}));
    EXPECT_EQ(EventsOf("umeng", "Analytics.Event"), events);
    EXPECT_EQ(EventsOf("sensors", "track"), events);

    // Reads the raw file and not the parsed entries, so a token is found wherever in the journal
    // it stands.
    const std::string journal = Files::Read(Journal::Path());
    EXPECT_THAT(journal, Not(HasSubstr(ShareMgr::Instance()->GetWechatAutoInfo()["token"])));
    EXPECT_THAT(journal, Not(HasSubstr(HTTPNetMgr::Instance()->GetOpenUid())));
}

} // namespace
} // namespace sorrelwick::test
