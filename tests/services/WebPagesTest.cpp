/*
 * Opens the game's web pages through H5Mgr and checks their addresses, frames, scrolling, links
 * and ways of closing. Most tests wait at the consent step, open a page, run frames until it has
 * loaded and then inspect the laid-out page behind View. Taps and drags go through the player, so
 * they take the same path as real input. Frames are given in units of a screen 1080 wide, with y
 * counted down from the top. View is asked anew after each step, because a closed or replaced page
 * may have taken its component with it.
 */
#include "kernel/config/AppConfig.h"
#include "net/HTTPNetMgr.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Screen.h"
#include "platform/web/WebView.h"
#include "services/ServicesFixture.h"
#include "services/web/H5Mgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class WebPages : public ServicesFixture {
protected:
    static H5Mgr& Pages() { return *H5Mgr::Instance(); }
    // Null once the page has closed itself or the back key has led out of it, so a test that goes
    // on reading the page must know that it is still open.
    static WebView* View() { return Pages().Object().GetComponent<WebView>(); }

    /// Without its spaces.
    static std::string PageText() {
        // Joins the bare words of the layout, so "next page" reads "nextpage", and expected texts
        // have to be written that way.
        std::string text;
        for (const HtmlLayout::Mark& mark : View()->Page().marks)
            if (mark.word)
                text += mark.word->text;
        return text;
    }

    void TapLink(std::string_view address) {
        for (const HtmlLayout::Link& link : View()->Page().links) {
            if (link.address.ends_with(address)) {
                // The link lies in page coordinates with y downwards, while a tap counts y from
                // the bottom, so y is turned over and the scrolled distance added. On a screen
                // 1920 high, a link at 2000 in a frame starting at 225, scrolled by 500, is tapped
                // at 1920 - 2225 + 500 = 195. A link outside the visible part gives a point
                // outside the frame, so scroll first.
                const Vector2 point = View()->Frame().Min() + link.area.Center();
                player.TapAt({point.x, Screen::Height() - point.y + View()->ScrollOffset()});
                Step();
                return;
            }
        }
        // FAIL leaves just this function, and the calling test runs on after it.
        FAIL() << "No link leads to " << address;
    }
};

TEST_F(WebPages, TheConsentLinksShowPagesThatScrollAndClose) {
    WaitAtConsent();
    player.Tap("UserPrivacyAgreeWindow/Btn_privacyXieyi");
    Wait(1);
    player.Screenshot("services_privacy_page");
    EXPECT_EQ(player.Read("XieyiWindow/Txt_title"), "隐私政策");
    EXPECT_THAT(PageText(), HasSubstr("我们记录哪些信息"));
    EXPECT_EQ(View()->Frame(), Rect(0, 225, 1080, 1695));
    for (const HtmlLayout::Mark& mark : View()->Page().marks) {
        // A comma within 80 units of the left edge would mean that a line begins with it, which
        // Chinese typesetting forbids.
        const bool isComma = mark.word && mark.word->text.starts_with("，");
        EXPECT_TRUE(mark.area.Max().x <= 1080 && !(isComma && mark.area.x < 80)) << "at " << mark.area.y;
    }

    const std::string top = Screen::Capture()->EncodePng();
    player.Drag("WebView/Frame", {0, 300});
    EXPECT_GT(View()->ScrollOffset(), 200);
    player.Scroll("WebView/Frame", -100);
    Wait(1);
    player.Screenshot("services_privacy_page_end");
    // Scrolling stops when the last 1695 units fill the frame: a page 5000 high ends at an offset
    // of 3305.
    EXPECT_NEAR(View()->ScrollOffset(), View()->Page().height - 1695, 1);
    EXPECT_TRUE(Screen::Capture()->EncodePng() != top);

    player.Tap("XieyiWindow/Btn_close");
    player.WaitUntilGone("XieyiWindow");
    // Closing the window just hides this view. The reference turns false after the next page has
    // been opened, which shows that the old view was destroyed and not kept beside the new one.
    const Ref<WebView> first = View();
    EXPECT_FALSE(first->IsShown());

    player.Tap("UserPrivacyAgreeWindow/Btn_userXieyi");
    Wait(1);
    EXPECT_FALSE(first);
    EXPECT_THAT(PageText(), HasSubstr("如果您不同意本协议"));
    player.PressBack();
    player.WaitUntilGone("XieyiWindow");
    EXPECT_TRUE(player.CanTap("UserPrivacyAgreeWindow/Btn_Agree"));
}

TEST_F(WebPages, APageThatFailsSaysSoAndCanBeClosed) {
    WaitAtConsent();
    Server().Inject({.path = "yinsi.html", .httpStatus = 500});
    Pages().OpenYinsi();
    // Read before any frame has run, so the loading text must be in place as soon as the page is
    // opened.
    EXPECT_EQ(PageText(), "加载中...");
    Wait(1);
    player.Screenshot("services_page_failed");
    EXPECT_THAT(PageText(), HasSubstr("页面加载失败"));
    player.Tap("XieyiWindow/Btn_close");
    player.WaitUntilGone("XieyiWindow");
    EXPECT_FALSE(player.Sees("WebView"));

    Pages().OpenUrlInternal("file://" SORRELWICK_CONTENT_DIR "/pages/invite.html", {0, 0, 1080, 900});
    Wait(0.2);
    EXPECT_THAT(PageText(), HasSubstr("页面加载失败"));
}

TEST_F(WebPages, EachPageHasItsAddressAndItsFrame) {
    OffscreenDisplay::Install(540, 1170);
    WaitAtConsent();
    const std::string account =
        "?open_uid=" + HTTPNetMgr::Instance()->GetOpenUid() + "&app_key=" + HTTPNetMgr::AppKey();
    const std::string version =
        "&env=prod&ver=" + std::to_string(AppConfig::Instance().VersionCode()) + "&language=cn";
    // 540 by 1170 pixels make a screen of 1080 by 2340 units, and 2340 - 225 leaves 2115 below the
    // bar.
    const Rect belowBar{0, 225, 1080, 2115};
    const std::tuple<Action, std::string, Rect> cases[] = {
        {[] { Pages().OpenKefu(); }, "kefu.html", belowBar},
        {[] { Pages().OpenZhuxiao(); }, "zhuxiao.html", belowBar},
        {[] { Pages().OpenTixian(); }, "record.html" + account, {115, 480, 850, 1080}},
        {[] { Pages().OnRankWindowOpened(*UIManager::GetUI("UserPrivacyAgreeWindow"), {}); },
         "rank.html" + account + version,
         {67, 330, 946, 1810}},
        {[] { Pages().OpenRankTime(); }, "ranktime.html" + account + version, {90, 627, 900, 1435}},
        {[] { Pages().OpenJiesuan(); }, "jiesuan.html", belowBar},
        {[] { Pages().OpenYunzhanghu(); }, "yunzhanghu.html", belowBar},
    };
    for (const auto& [open, page, frame] : cases) {
        open();
        Wait(0.5);
        EXPECT_EQ(View()->Address(), Server().Address() + "/quorrelmint/" + page);
        EXPECT_EQ(View()->Frame(), frame) << page;
        // These two characters occur both in the loading text and in the failure text, so one
        // check rules out a page that is still loading and one that failed.
        EXPECT_THAT(PageText(), Not(HasSubstr("加载"))) << page;
    }
}

TEST_F(WebPages, TheOpenUidCannotAddToTheQuery) {
    Server().ChangePlayer([](server::Player& account) { account.openUid = "a&b=c#d"; },
                          "desktopqzVersionTwo");
    WaitAtConsent();
    Pages().OpenTixian();
    // The separators inside the id arrive as %26, %3D and %23, and the next real parameter follows
    // directly. Unescaped, "&b=c" would become a parameter of its own and "#d" would cut off the
    // rest of the query.
    EXPECT_THAT(View()->Address(), HasSubstr("?open_uid=a%26b%3Dc%23d&app_key="));
}

TEST_F(WebPages, TheRankFrameTakesItsPageAlongAndIgnoresASecondClose) {
    WaitAtConsent();
    Pages().OpenRankTime();
    Wait(1);
    player.Screenshot("services_rank_time");

    Pages().TempHide();
    Wait(0.5);
    player.PressBack();
    // The second press comes while the window may still be closing and must do no harm.
    player.PressBack();
    player.WaitUntilGone("WebBroserWindow");

    Pages().OpenRankTime();
    Wait(1);
    // The point is taken once, before the first tap. TapAt does not check what lies there, so the
    // second tap lands even if the button can no longer be pressed.
    const Vector2 close = player.CenterOf(player.Get("WebBroserWindow/Btn_close"));
    player.TapAt(close);
    player.TapAt(close);
    player.WaitUntilGone("WebBroserWindow");
    EXPECT_FALSE(View()->IsShown());
}

TEST_F(WebPages, AFrameFollowsTheScreenAndAPageWithoutOneClosesItself) {
    OffscreenDisplay& display = OffscreenDisplay::Install();
    WaitAtConsent();
    Pages().OpenRankTime();
    Wait(0.5);
    EXPECT_EQ(View()->Frame(), Rect(90, 417, 900, 1435));
    display.Resize(540, 1170);
    Step();
    // The taller screen has 2340 units in place of 1920. Half of the added 420 moves the top from
    // 417 to 627, so the frame keeps its place relative to the middle, and its size stays the
    // same.
    EXPECT_EQ(View()->Frame(), Rect(90, 627, 900, 1435));
    player.PressBack();
    player.WaitUntilGone("WebBroserWindow");

    // A frame given as it stands keeps it.
    Pages().OpenUrlInternal(Server().Address() + "/quorrelmint/kefu.html", {0, 0, 1080, 900});
    display.Resize(540, 960);
    Step();
    EXPECT_EQ(View()->Frame(), Rect(0, 0, 1080, 900));

    for (const Action& open : {Action{[] { Pages().OpenKefu(); }}, Action{[] { Pages().OpenZhuxiao(); }},
                               Action{[] { Pages().OpenTixian(); }}}) {
        open();
        Wait(0.5);
        SCOPED_TRACE(View()->Address());
        // The closing link has to be inside the frame before TapLink can hit it, so the page is
        // scrolled to its end first.
        player.Scroll("WebView/Frame", -100);
        Wait(1);
        TapLink("sorrelwick://close");
        EXPECT_FALSE(View()) << "closing itself";
    }
}

TEST_F(WebPages, LinksLeadOnAndTheBackKeyLeadsBackAndThenOut) {
    WaitAtConsent();
    // Paragraphs left open and stray table and div tags are part of the test: the page must still
    // yield its three links. The first address is relative and is resolved against the page's own
    // folder.
    Server().Inject({.path = "kefu.html",
                     .body = R"(<p><a href="yonghu.html">next page</a><p><a href="sorrelwick://share">tell</a>
                                                     <p><a href="file:///etc/passwd"><b>local</b></a><td></table></div>)"});
    Pages().OpenKefu();
    Calls messages;
    View()->messageReceived += [&](WebView&, const std::string& message) { messages.push_back(message); };
    Wait(0.2);

    // The link to a local file neither leads anywhere nor sends a message, so the list below holds
    // the share link alone and there is no page to go back to.
    TapLink("passwd");
    TapLink("share");
    EXPECT_THAT(messages, ElementsAre("sorrelwick://share"));
    EXPECT_FALSE(View()->CanGoBack());

    TapLink("/quorrelmint/yonghu.html");
    EXPECT_THAT(PageText(), HasSubstr("如果您不同意本协议"));
    player.PressBack();
    EXPECT_EQ(PageText(), "nextpagetelllocal");
    // Going back shows the earlier page without asking the server for it again. With nothing left
    // to go back to, the next press closes the view.
    EXPECT_THAT(Server().Requests("kefu.html"), SizeIs(1));
    player.PressBack();
    EXPECT_FALSE(View());
}

} // namespace
} // namespace sorrelwick::test
