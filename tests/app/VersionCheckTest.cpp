/*
 * Checks the comparison with the server's versions at start-up, the download that may follow, and
 * what the player is asked when something fails. Publish() takes the shipped version data, lets a
 * test change it and has the server offer the result, while the helpers below it add a bundle or
 * repack an existing one. The tests then answer message boxes and check the windows, the requests
 * the server has seen and the files on disk. Faults and published versions must be in place before
 * the app reaches its check.
 */
#include "app/AppFixture.h"
#include "app/windows/StartUpWindows.h"
#include "bundle/Zip.h"
#include "kernel/text/Format.h"
#include "platform/core/RunState.h"
#include "platform/http/Http.h"
#include "platform/http/Reachability.h"
#include "platform/storage/DiskSpace.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Slider.h"
#include "resources/bundles/AssetBundle.h"
#include "resources/bundles/BinaryFormat.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/Versions.h"
#include "resources/download/Downloader.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class VersionCheck : public AppFixture {
protected:
    static inline const std::string Shipped = SORRELWICK_ASSETS_DIR "/Bundles/";
    static constexpr std::string_view ConsentCaption = "同意并继续", NewConsentCaption = "好的";

    /// Has the server publish version 1.0.1: the shipped one, changed.
    void Publish(const ActionOf<bundles::Versions&>& change) {
        // Starting from the shipped data keeps the unchanged bundles identical, so that just the
        // changed or added ones need a download.
        auto versions = bundles::Versions::Parse(Files::Read(Shipped + "versions.bundle"));
        versions.ver = "1.0.1";
        // Has to run before the data is turned into bytes, since a later change would not reach
        // the server's reply.
        change(versions);
        Server().Inject({.path = "versions.bundle", .body = bundles::ToBytes(versions)});
    }

    void AddExtraBundle(bundles::Versions& versions, int delayMilliseconds = 0) {
        const std::string bytes(2048, 'x');
        // A patch refers to a bundle by its index, and the size before push_back() is the index
        // the new one will get: with 10 bundles already there, it is 10. Swapping the two
        // statements would point past the end.
        versions.patches.at(0).files.push_back(static_cast<int>(versions.bundles.size()));
        // Length and checksum are taken from the very bytes the server will send, so description
        // and download agree.
        versions.bundles.push_back(
            {.name = "extra", .len = std::ssize(bytes), .crc = bundles::Utility::GetCRC32Hash(bytes)});
        Server().Inject({.path = "/extra", .delayMilliseconds = delayMilliseconds, .body = bytes});
    }

    void PublishExtraBundle() {
        Publish([this](bundles::Versions& versions) { AddExtraBundle(versions); });
    }

    /// Changes the bundle that the logo and the version window come from, too. Returns its new size.
    std::int64_t RewordConsent(bundles::Versions& versions) {
        // A reference into the vector: adding bundles while it is in use could leave it dangling.
        bundles::BundleRef& bundle = versions.bundles.at(versions.GetBundle("ui_procedure.bundle")->id);
        const auto shipped = bundles::AssetBundle::LoadFromFile(Shipped + bundle.name);
        pack::FileMap entries;
        // The new archive replaces the whole bundle, so its other assets are copied unchanged
        // along with the one that holds the caption.
        for (const bundles::AssetRef& asset : versions.assets) {
            if (asset.bundle != bundle.id)
                continue;
            const std::string path = versions.dirs.at(asset.dir) + "/" + asset.name;
            // The text is a reference to the map entry, so the replacement below ends up in the
            // archive.
            std::string& text = entries[path] = shipped->Read(path).value().bytes;
            if (const auto place = text.find(ConsentCaption); place != std::string::npos)
                text.replace(place, ConsentCaption.size(), NewConsentCaption);
        }
        const std::string bytes = pack::MakeZip(entries);
        bundle.len = std::ssize(bytes);
        bundle.crc = bundles::Utility::GetCRC32Hash(bytes);
        Server().Inject({.path = bundle.name, .body = bytes});
        return bundle.len;
    }

    std::string WaitForQuestion() {
        // Waits for the button to be tappable, not just for the box to be visible, so that a test
        // can answer right after reading.
        player.WaitUntil("a question", [this] { return player.CanTap("MessageBox/Ok"); });
        return player.ReadMessageBox();
    }
};

TEST_F(VersionCheck, RetryingWorksOnceNetworkAndServerAreBack) {
    Reachability::Set(NetworkReachability::NotReachable);
    StopServer();
    EXPECT_EQ(WaitForQuestion(), "请检查网络连接状态");
    player.AnswerMessageBox(true);
    Wait(1);
    // Without a network the retry leads back to the same question. With a network but no server,
    // the text below names the server instead.
    EXPECT_EQ(WaitForQuestion(), "请检查网络连接状态");

    Reachability::Set(NetworkReachability::ViaLocalAreaNetwork);
    player.AnswerMessageBox(true);
    Wait(1);
    EXPECT_THAT(WaitForQuestion(), ::testing::StartsWith("获取服务器版本失败："));
    player.Screenshot("app_no_server");

    // The network drops while the question is open, and the tip behind it has to change without an
    // answer from the player.
    Reachability::Set(NetworkReachability::NotReachable);
    Wait(1);
    EXPECT_EQ(player.Read("CheckVersionWindow/Txt_tips"), "网络错误");

    Reachability::Set(NetworkReachability::ViaLocalAreaNetwork);
    StartServer();
    player.AnswerMessageBox(true);
    player.PassStartGate();
}

TEST_F(VersionCheck, TheSecondChoiceQuitsUnlessPlayingWithoutAnUpdateIsAllowed) {
    Server().Inject({.path = "versions.bundle", .httpStatus = 503});
    WaitForQuestion();
    EXPECT_EQ(player.Read("MessageBox/No"), "退出");
    // The back key acts as the second choice, which is to quit here. With noUpdateCanPlay the same
    // button leads into the game.
    player.PressBack();
    ASSERT_TRUE(WaitForQuit());

    UseSettings(R"({"startUp": {"noUpdateCanPlay": true}})");
    Restart();
    WaitForQuestion();
    EXPECT_EQ(player.Read("MessageBox/No"), "直接进入");
    player.AnswerMessageBox(false);
    player.PassStartGate();
}

TEST_F(VersionCheck, AWindowThatIsInThePoolAlreadyIsOpenedAllTheSame) {
    player.WaitFor("CompanyLogoWindow");
    // Makes the window ahead of the start-up chain, which will want it later. The null from the
    // second call shows that it is in the pool, though not on screen.
    UIManager::CreateUIWindow<CheckVersionWindow>();
    Step(4);
    ASSERT_EQ(UIManager::CreateUIWindow<CheckVersionWindow>(), nullptr);
    ASSERT_FALSE(player.Sees("CheckVersionWindow"));
    player.PassStartGate();
}

TEST_F(VersionCheck, AnUpdateIsDownloadedAtOnceOnALocalNetwork) {
    PublishExtraBundle();
    player.WaitFor("CheckVersionWindow");
    // The bar fills once for the update and starts again for the scene. A low bar together with
    // the scene's tip marks that second run, while the text on the right still reads 100%.
    player.WaitUntil("the bar's second run", [this] {
        return player.Read("Txt_tips") == "加载游戏场景" &&
               player.Get<Slider>("CheckVersionWindow/Slider_percentage").Value() < 0.2f;
    });
    EXPECT_EQ(Server().Requests("/extra").size(), 1u);
    EXPECT_EQ(player.Read("Txt_bottomLeft"), "1.0.1");
    EXPECT_EQ(player.Read("Txt_bottomRight"), "100%");
}

TEST_F(VersionCheck, AnUpdateThatTheDiskCannotTakeIsReportedAndTheGameGoesOnWithoutIt) {
    // The disk has to be full before the start, so that both the player's progress and the
    // download fail to be written.
    RunState::Install<DiskSpace>(std::make_unique<DiskSpace>(DataFolder())).SetFull(true);
    PublishExtraBundle();
    constexpr std::string_view Report = "更新内容无法保存，请检查存储空间";
    // The progress cannot be saved either, and the player hears that first.
    EXPECT_EQ(WaitForQuestion(), "存储空间不足或不可写，游戏进度暂时无法保存。请清理空间后继续。");
    player.AnswerMessageBox(true);
    // Waits for this very text, because the first message may still be showing just after its
    // answer.
    player.WaitUntil("the update's report", [this, Report] { return player.ReadMessageBox() == Report; });
    EXPECT_EQ(WaitForQuestion(), Report);
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("No space left on device")));
    EXPECT_EQ(player.Read("MessageBox/No"), "直接进入");
    Wait(1);
    player.Screenshot("app_disk_full");
    player.AnswerMessageBox(true);
    Wait(1);
    EXPECT_EQ(WaitForQuestion(), Report);
    // The retry downloads the bundle again, as nothing of the first attempt could be kept.
    EXPECT_EQ(Server().Requests("/extra").size(), 2u);
    player.AnswerMessageBox(false);
    player.PassStartGate();

    RunState::Get<DiskSpace>().SetFull(false);
    // Empties the list of errors, so that the last check speaks for the second run alone.
    console.Take(LogType::Error);
    Restart();
    player.PassStartGate();
    EXPECT_EQ(Files::Size(DataFolder() + "/Bundles/extra"), 2048u);
    EXPECT_THAT(console.Take(LogType::Error), IsEmpty());
}

TEST_F(VersionCheck, OnMobileDataNothingIsDownloadedUnasked) {
    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    PublishExtraBundle();
    // The extra bundle has 2048 bytes, which is shown as 2.00KB.
    EXPECT_EQ(WaitForQuestion(), "发现内容更新，总计需要下载 2.00KB 内容");
    Wait(2);
    EXPECT_THAT(Server().Requests("/extra"), IsEmpty());

    player.AnswerMessageBox(true);
    player.PassStartGate();
    EXPECT_EQ(Server().Requests("/extra").size(), 1u);
}

TEST_F(VersionCheck, AChangedBundleShowsItsProgressAndIsUsedInThisRunAndTheNext) {
    std::int64_t changed = 0;
    Publish([&](bundles::Versions& versions) {
        changed = RewordConsent(versions);
        // Holding back the extra bundle stops the download at a known point, with the changed
        // bundle complete and 2048 bytes missing.
        AddExtraBundle(versions, server::Fault::UntilReleased);
    });
    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    WaitForQuestion();
    // The clock has to run on although a reply is held, or the progress display would stand still.
    clockWaitsForReplies = false;
    player.AnswerMessageBox(true);

    const std::int64_t total = changed + 2048;
    // The speed at the end of the line varies, so the text is compared up to that point.
    const std::string progress = Format("下载中...{0}/{1}, 速度：", Downloader::GetDisplaySize(changed),
                                        Downloader::GetDisplaySize(total));
    const auto isFirstBundleIn = [&] {
        Http::AwaitReplies(0.01);
        return player.Read("CheckVersionWindow/Txt_tips").starts_with(progress) &&
               Server().HeldReplies() == 1;
    };
    ASSERT_TRUE(WaitUntil(isFirstBundleIn, 60)) << player.Read("CheckVersionWindow/Txt_tips");
    // If the changed bundle had 6144 bytes, the total would be 8192, the bar would stand at 0.75
    // and the text would read 75%.
    const float share = static_cast<float>(changed) / static_cast<float>(total);
    EXPECT_FLOAT_EQ(player.Get<Slider>("CheckVersionWindow/Slider_percentage").Value(), share);
    EXPECT_EQ(player.Read("CheckVersionWindow/Txt_bottomRight"), Format("{0:F0}%", share * 100));
    player.Screenshot("app_downloading");

    Server().ReleaseReplies();
    clockWaitsForReplies = true;
    player.WaitFor(Agree);
    EXPECT_EQ(player.Read(Agree), NewConsentCaption);

    // Forgets the download of this run, so that the check at the end shows whether the next run
    // fetches the bundle a second time.
    Server().ClearRequests();
    Restart();
    player.WaitFor(Agree);
    EXPECT_EQ(player.Read(Agree), NewConsentCaption);
    EXPECT_THAT(Server().Requests("ui_procedure.bundle"), IsEmpty());
}

TEST_F(VersionCheck, AnUpdateThatWasPutOffDoesNotKeepTheNextStartFromItsWindows) {
    Publish([this](bundles::Versions& versions) { RewordConsent(versions); });
    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    WaitForQuestion();
    // Declining the download quits, and the bundle with the start-up windows is left at its
    // shipped state.
    player.AnswerMessageBox(false);
    ASSERT_TRUE(WaitForQuit());

    StopServer();
    Restart();
    // The question and the version window come from the bundle whose update was put off. They must
    // still open from the copy at hand, since the server is gone.
    EXPECT_THAT(WaitForQuestion(), ::testing::StartsWith("获取服务器版本失败："));
    EXPECT_TRUE(player.Sees("CheckVersionWindow"));
}

TEST_F(VersionCheck, AMainSceneThatFailsToLoadIsReportedAndTheBackKeyQuits) {
    // The scene's entry is taken out of the published data, so the update goes through and the
    // failure appears when the scene is loaded.
    Publish([](bundles::Versions& versions) {
        std::erase_if(versions.assets,
                      [](const bundles::AssetRef& asset) { return asset.name == "Main.scene"; });
    });
    EXPECT_EQ(WaitForQuestion(), "游戏场景加载失败，无法进入游戏。请重新启动或重新安装游戏。");
    EXPECT_EQ(player.Read("MessageBox/Title"), "提示");
    EXPECT_EQ(player.Read("MessageBox/Ok"), "退出");
    EXPECT_FALSE(player.Sees("MessageBox/No"));
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("Can not load the main scene")));
    // Consent may still be asked for behind it, but the game cannot start.
    Wait(5);
    EXPECT_FALSE(HasStarted());
    player.Screenshot("app_scene_failed");

    player.PressBack();
    ASSERT_TRUE(WaitForQuit());
}

} // namespace
} // namespace sorrelwick::test
