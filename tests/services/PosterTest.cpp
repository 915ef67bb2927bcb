#include "art/Process.h"
#include "net/NetData.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Image.h"
#include "services/ServicesFixture.h"
#include "services/poster/QRCode.h"
#include "services/poster/ShareNativeMgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class Poster : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WaitAtConsent();
    }

    void Open() {
        UIManager::OpenUIWindow("ShareWindow");
        Wait(1);
    }

    std::string Save() {
        player.Tap("ShareWindow/Btn_Save");
        Wait(0.3);
        return player.Read("FloatMessage");
    }

    /// What a reader that is not ours makes of a picture.
    static std::string Scan(const std::string& path) {
        return pack::RunProcess({"zbarimg", "--quiet", "--oneshot", "--raw", path}, {}).output;
    }
    static std::string SharedFile() { return Folders::TemporaryCache() + "/sharePartImg.png"; }
    std::string Album() const { return DataFolder() + "/Gallery/GalleryTest"; }
};

TEST_F(Poster, IsSharedAndSavedUprightWithACodeThatScans) {
    Open();
    player.Screenshot("services_poster");
    EXPECT_EQ(player.Read("ShareWindow/Txt_Name"), "Hi，我是" + NetData::Instance().NickName());
    EXPECT_EQ(player.Read("ShareWindow/Txt_InviteCode"), NetData::Instance().InviteCode());

    player.Tap("ShareWindow/Btn_Share");
    Step();
    player.Screenshot("standin_share");
    player.Tap("SharePreview/Btn_Refuse");
    player.Tap("ShareWindow/Btn_Share");
    Wait(4);
    EXPECT_EQ(Journal::CallsOf("share").back(),
              R"(Share(22,{"type":2,"title":"天降大红包","text":"快来下载领取吧","imagePath":")" +
                  SharedFile() + "\"})");
    EXPECT_THAT(CallsWith("rangers", "game_click_share"), SizeIs(1));

    EXPECT_EQ(Scan(SharedFile()), NetData::Instance().InviteLink());
    const auto picture = Texture::Decode(Files::Read(SharedFile()));
    ASSERT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(840, 1300));
    EXPECT_EQ(picture->GetPixel(100, 70), (Color32{0xFF, 0xF6, 0xE3})) << "The cream card is at the bottom.";

    EXPECT_EQ(Save(), "保存成功");
    Wait(5);
    EXPECT_EQ(Save(), "保存成功");
    player.Tap("ShareWindow/Btn_Share");
    Step();
    EXPECT_THAT(Files::List(Album()), ElementsAre("GameImage (1).png", "GameImage.png"));
    EXPECT_TRUE(Files::Read(Album() + "/GameImage.png") == Files::Read(SharedFile()))
        << "Neither a tap nor the message of a save gets into the picture.";
}

TEST_F(Poster, ItsCodeIsTurnedAndNotMirrored) {
    const auto turned = QRCode::Instance().GenerateQrSprite(256, 256)->texture;
    const auto upright = QRCode::Instance().GetQRCodeSpr()->texture;
    int differences = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            differences += turned->GetPixel(255 - y, x) != upright->GetPixel(x, y);
    EXPECT_EQ(differences, 0);
    EXPECT_THAT(QRCode::Encode(std::string(3000, 'x'), 240, 240), IsEmpty());
}

TEST_F(Poster, WithoutALinkItShowsTheStandbyPictureAndStillCloses) {
    NetData::Instance().MsgReceive_UserInfo.Clear();
    Open();
    player.Screenshot("services_poster_without_link");
    EXPECT_EQ(player.Get<Image>("ShareWindow/Img_QRCode").GetSprite(),
              player.Get<Image>("ShareWindow/Img_Tempqrcode").GetSprite());

    for (int press = 0; press < 3; ++press)
        player.PressBack();
    player.WaitUntilGone("ShareWindow");
    Open();
    player.Tap("ShareWindow/Btn_close");
    player.WaitUntilGone("ShareWindow");
}

TEST_F(Poster, AFailedCaptureSharesNoOldFileAndAFailedSaveSaysSo) {
    Open();
    Settings::SetString("standins.gallery.save", "fail");
    EXPECT_EQ(Save(), "保存失败");
    Settings::SetString("standins.gallery.save", "succeed");
    Wait(5);

    Files::WriteAtomically(SharedFile(), "old");
    player.Get("ShareWindow/Go_SharePanel").Transform().SetAnchoredPosition({5000, 0});
    player.Tap("ShareWindow/Btn_Share");
    EXPECT_EQ(Save(), "保存失败");
    EXPECT_FALSE(Files::Exists(SharedFile()));
    EXPECT_THAT(CallsWith("share", "Share("), IsEmpty());
    EXPECT_THAT(CallsWith("rangers", "game_click_share"), IsEmpty());
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre(HasSubstr("cannot be shared"), HasSubstr("cannot be saved")));
}

TEST_F(Poster, AreasAreHalvedInWholePixelsAndClippedToTheScreen) {
    using enum ScreenshotType;
    const std::pair<ScreenshotArea, Rect> cases[] = {
        {{Center, {540, 960}, 901, 1500}, {90, 210, 901, 1500}},
        {{LeftDown, {1000, -20}, 200, 120}, {1000, 0, 80, 100}},
    };
    for (const auto& [area, visible] : cases)
        EXPECT_EQ(area.Visible(), visible);
    EXPECT_TRUE((ScreenshotArea{Center, {540, 960}, -10, 100}.Visible().IsEmpty()));
}

TEST_F(Poster, TheWholeScreenGoesToTheShareSheetAndBackThroughThePicker) {
    ShareNativeMgr& native = *ShareNativeMgr::Instance();
    std::optional<bool> wasShared;
    native.ShareCurrentScreenshot({}, [&](bool isShared) { wasShared = isShared; });
    player.TapWhenReady("SharePreview/Btn_Allow");
    native.PickImage(512);
    Wait(0.3);
    EXPECT_EQ(wasShared, true);
    EXPECT_FALSE(player.Sees("PickedImage"));

    Settings::SetString("standins.gallery.picked", Folders::TemporaryCache() + "/shared img.png");
    native.PickImage(512);
    native.PickImageOrVideo();
    Wait(4.9);
    const auto& picked = player.Get<Image>("PickedImage/Image");
    EXPECT_EQ(picked.GetSprite()->rect.Size(), Vector2(288, 512));
    // A card one unit wide, 2.5 units before a 60-degree eye, on a screen 1920 high.
    EXPECT_NEAR(picked.Transform().Size().x, 665.1f, 0.1f);
    EXPECT_NEAR(picked.Transform().Size().y, 665.1f * 512 / 288, 0.2f);
    EXPECT_THAT(console.Take(LogType::Log), Contains("Picked image"));
    player.WaitUntilGone("PickedImage", 0.5);
}

} // namespace
} // namespace sorrelwick::test
