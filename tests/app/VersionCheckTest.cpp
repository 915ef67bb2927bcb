#include "app/AppFixture.h"
#include "platform/http/Reachability.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Slider.h"
#include "resources/bundles/BinaryFormat.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/Versions.h"

namespace sorrelwick::test {
namespace {

class VersionCheck : public AppFixture {
protected:
    /// Has the server publish version 1.0.1: the shipped one, changed.
    void Publish(const ActionOf<bundles::Versions&>& change) {
        auto versions =
            bundles::Versions::Parse(Files::Read(SORRELWICK_ASSETS_DIR "/Bundles/versions.bundle"));
        versions.ver = "1.0.1";
        change(versions);
        Server().Inject({.path = "versions.bundle", .body = bundles::ToBytes(versions)});
    }

    void PublishExtraBundle() {
        const std::string bytes(2048, 'x');
        Publish([&](bundles::Versions& versions) {
            versions.patches.at(0).files.push_back(static_cast<int>(versions.bundles.size()));
            versions.bundles.push_back(
                {.name = "extra", .len = std::ssize(bytes), .crc = bundles::Utility::GetCRC32Hash(bytes)});
        });
        Server().Inject({.path = "/extra", .body = bytes});
    }

    std::string WaitForQuestion() {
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
    EXPECT_EQ(WaitForQuestion(), "请检查网络连接状态");

    Reachability::Set(NetworkReachability::ViaLocalAreaNetwork);
    player.AnswerMessageBox(true);
    Wait(1);
    EXPECT_THAT(WaitForQuestion(), ::testing::StartsWith("获取服务器版本失败："));
    player.Screenshot("app_no_server");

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
    player.PressBack();
    ASSERT_TRUE(WaitForQuit());

    UseSettings(R"({"startUp": {"noUpdateCanPlay": true}})");
    Restart();
    WaitForQuestion();
    EXPECT_EQ(player.Read("MessageBox/No"), "直接进入");
    player.AnswerMessageBox(false);
    player.PassStartGate();
}

TEST_F(VersionCheck, AnUpdateIsDownloadedAtOnceOnALocalNetwork) {
    PublishExtraBundle();
    player.WaitFor("CheckVersionWindow");
    player.WaitUntil("the bar's second run", [this] {
        return player.Read("Txt_tips") == "加载游戏场景" &&
               player.Get<Slider>("CheckVersionWindow/Slider_percentage").Value() < 0.2f;
    });
    EXPECT_EQ(Server().Requests("/extra").size(), 1u);
    EXPECT_EQ(player.Read("Txt_bottomLeft"), "1.0.1");
    EXPECT_EQ(player.Read("Txt_bottomRight"), "100%");
}

TEST_F(VersionCheck, OnMobileDataNothingIsDownloadedUnasked) {
    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    PublishExtraBundle();
    EXPECT_EQ(WaitForQuestion(), "发现内容更新，总计需要下载 2.00KB 内容");
    Wait(2);
    EXPECT_THAT(Server().Requests("/extra"), IsEmpty());

    player.AnswerMessageBox(true);
    player.PassStartGate();
    EXPECT_EQ(Server().Requests("/extra").size(), 1u);
}

TEST_F(VersionCheck, AMainSceneThatFailsToLoadKeepsTheGateShut) {
    Publish([](bundles::Versions& versions) {
        std::erase_if(versions.assets,
                      [](const bundles::AssetRef& asset) { return asset.name == "Main.scene"; });
    });
    player.TapWhenReady(Agree);
    Wait(5);
    EXPECT_FALSE(HasStarted());
    EXPECT_THAT(console.Take(LogType::Error), Contains(HasSubstr("Can not load the main scene")));
    player.Screenshot("app_check_version");
}

} // namespace
} // namespace sorrelwick::test
