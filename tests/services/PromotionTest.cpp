#include "platform/widgets/Image.h"
#include "services/ServicesFixture.h"
#include "services/promotion/PromotionAppsWindowCell.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class Promotion : public ServicesFixture {
protected:
    static constexpr const char* ListPath = "auth/game/website/list";

    void SetUp() override {
        ServicesFixture::SetUp();
        WaitAtConsent();
    }

    void AskForMore() {
        PromotionMgr::Instance().TryGetPromotionAppsInfo([this] {
            // Taken before the window opens, so the number shows that the list was already there
            // and did not arrive afterwards.
            listedAtOpen = PromotionMgr::Instance().PromotionAppsInfo().value().size();
            UIManager::OpenUIWindow("PromotionAppsWindow");
        });
        Wait(1);
    }

    static std::shared_ptr<const Sprite> FirstIcon() {
        return Player::Get<Image>("PromotionAppsWindow/List/Icon").GetSprite();
    }
    static PromotionAppsWindowScrollView& Grid() {
        return Player::Get<PromotionAppsWindowScrollView>("PromotionAppsWindow/List");
    }

    // Stays empty until the callback has run, so a comparison with 0 tells an empty list from a
    // callback that never came.
    std::optional<std::size_t> listedAtOpen;
};

TEST_F(Promotion, TheListIsThereAtTheFirstOpenAndFetchedAgainOnlyAfterAFailure) {
    Server().Inject({.path = ListPath, .times = 1, .status = 2000});
    AskForMore();
    EXPECT_FALSE(player.Sees("PromotionAppsWindow"));
    Wait(2);

    AskForMore();
    player.Screenshot("services_promoted_apps");
    EXPECT_EQ(listedAtOpen, 3u);
    EXPECT_THAT(player.ReadAll("PromotionAppsWindow"), HasSubstr("听歌猜一猜"));
    EXPECT_THAT(Server().Requests(".png"), SizeIs(3));

    player.Tap("PromotionAppsWindow/Download");
    EXPECT_THAT(OpenedAddresses(), ElementsAre(Server().Address() + "/download.html"));
    EXPECT_THAT(CallsWith("umeng", "othergame"),
                ElementsAre(R"(Analytics.Event("game_click_othergame","成语小书院"))"));

    player.PressBack();
    player.WaitUntilGone("PromotionAppsWindow");
    AskForMore();
    player.Tap("PromotionAppsWindow/Btn_close");
    // Two requests for three calls of AskForMore: the failed one and its repetition. The third
    // call is served from the list already held.
    EXPECT_THAT(Server().Requests(ListPath), SizeIs(2));
}

TEST_F(Promotion, AReplyWithoutDataIsAnEmptyList) {
    Server().Inject({.path = ListPath, .body = R"({"status": 1000, "data": null})"});
    AskForMore();
    EXPECT_EQ(listedAtOpen, 0u);
    EXPECT_TRUE(player.Sees("PromotionAppsWindow"));
}

TEST_F(Promotion, OnlyWebAddressesAreOpenedButEveryClickCounts) {
    AskForMore();
    for (const char* address : {"", "file:///etc/passwd", "market://details", "--help"}) {
        Grid().UpdateContents({{.appName = "app", .downloadAddress = address}});
        player.Tap("PromotionAppsWindow/Download");
    }
    EXPECT_THAT(OpenedAddresses(), IsEmpty());
    EXPECT_THAT(CallsWith("rangers", "othergame"), SizeIs(4));
}

TEST_F(Promotion, AReusedCellNeverShowsAnotherAppsIcon) {
    AskForMore();
    EXPECT_EQ(FirstIcon()->name, "") << "A downloaded picture has no name.";

    const PromotionApp slow = Grid().Items().at(1);
    Server().Inject({.path = "app-orchard.png", .delayMilliseconds = server::Fault::UntilReleased});
    // The reply with this icon is held back until the cell has moved on to another app. Released
    // late, it must not put its picture into the cell, which is why the sprite is looked at only
    // after the release.
    Grid().UpdateContents({slow});
    Grid().UpdateContents({{.iconAddress = "file://" + DataFolder()}});
    Server().ClearFaults();
    Server().ReleaseReplies();
    Wait(1);
    EXPECT_THAT(FirstIcon()->name, HasSubstr("play"));
}

} // namespace
} // namespace sorrelwick::test
