/*
 * Runs the whole update path against a server of its own that can be told to fail: fetch the
 * versions file, queue the bundles that differ, download them to temporary files, install them and
 * stamp the patch as done. The tests follow requests, error messages, files and stored preferences
 * to see how the path copes with faults, waits, restarts and a disk that refuses writes. A restart
 * begins a new run over the same folders, which is how an interrupted update is continued.
 */
#include "platform/core/RunState.h"
#include "platform/http/Reachability.h"
#include "platform/loop/FrameTime.h"
#include "platform/storage/DiskSpace.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PlayerPreferences.h"
#include "resources/Assets.h"
#include "resources/Publication.h"
#include "resources/UpdateServer.h"
#include "resources/download/Downloader.h"

#include <csignal>

namespace sorrelwick::test {
namespace {

using namespace testing;
using enum UpdateServer::Fault;

/// Ships version 1.0.0 and serves 1.0.1, in which the bundle "news" has changed.
class HotUpdate : public PublicationFixture {
protected:
    void SetUp() override {
        PublicationFixture::SetUp();
        Ship(Version("1.0.0", "old"));
        ASSERT_EQ(InitializeAssets(), "");
    }

    void OnRunStarted() override {
        PublicationFixture::OnRunStarted();
        Serve();
    }

    void Serve() {
        // Keeps one server across restarts, with its published files and queued faults, while the
        // address is set again whenever a run starts.
        if (!server)
            server.emplace().Publish(update.Files());
        Assets::Settings().downloadURL = server->Url();
    }

    static Publication Version(std::string version, std::string news) {
        return {{{"news", {{"T/news.txt", news}}}, {"same", {{"T/same.txt", "same"}}}}, version};
    }

    void StartAgain() {
        Restart();
        ASSERT_EQ(InitializeAssets(), "");
    }

    std::string DownloadVersions() {
        std::optional<std::string> error;
        Assets::DownloadVersions([&](const std::string& text) { error = text; });
        // The optional tells an answer without an error from no answer yet. After a timeout the
        // expectation has already failed, and the empty text returned does not mean success.
        EXPECT_TRUE(WaitUntil([&] { return error.has_value(); }));
        return error.value_or("");
    }

    std::shared_ptr<Downloader> StartUpdate() {
        EXPECT_EQ(DownloadVersions(), "");
        // Naming the patch twice must not download its bundles twice.
        const auto queue = Assets::DownloadAll({"base", "base"});
        // Throws because ASSERT cannot be used in a function that returns a value; GoogleTest
        // reports the exception as a failure.
        if (!queue)
            throw std::runtime_error("There is nothing to download.");
        queue->Start();
        return queue;
    }

    void Complete(const std::shared_ptr<Downloader>& queue) {
        ASSERT_TRUE(WaitUntil([&] { return queue->IsDone(); }));
    }

    /// Leaves the first half of "news" in its temporary file, as a lost connection does.
    void LeaveHalfOfNews() { Files::WriteAtomically(TempFile(), update.Files()["news"].substr(0, half)); }
    // Temporary files are named by checksum, so a partial file is found again after a restart, and
    // bundles with equal content share one.
    std::string TempFile() const { return Folders::TemporaryCache() + "/" + news.crc; }
    std::string Installed(std::string_view name) const {
        return DataFolder() + "/Bundles/" + std::string(name);
    }

    std::optional<UpdateServer> server;
    Publication update = Version("1.0.1", "new");
    // Relies on Version listing "news" first. The members below are computed from this one, and
    // this one from update, so the order of declaration matters.
    const bundles::BundleRef news = update.Record().bundles[0];
    const std::int64_t half = news.len / 2;
    const std::string fromStart = "news bytes=0-";
    const std::string fromHalf = "news bytes=" + std::to_string(half) + "-";
};

TEST_F(HotUpdate, InstallsOnlyWhatChangedAndUsesItFromTheNextLoadOn) {
    const auto held = Assets::Load<TextAsset>("T/news.txt");
    const auto queue = StartUpdate();
    int finished = 0;
    queue->onFinished += [&] { ++finished; };
    Complete(queue);
    Step(3);

    EXPECT_THAT(server->TakeRequests(), ElementsAre(fromStart));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue->Position(), news.len);
    EXPECT_FALSE(Files::Exists(TempFile()));
    EXPECT_EQ(PlayerPreferences::GetString("base"), "1.0.1");
    EXPECT_EQ(Read("T/news.txt"), "new");
    EXPECT_EQ(held->text, "old");

    StartAgain();
    EXPECT_EQ(Assets::CurrentVersions()->ver, "1.0.1");
    EXPECT_EQ(Read("T/news.txt"), "new");
    EXPECT_EQ(Assets::DownloadAll(), nullptr);

    Files::Remove(Installed("news"));
    EXPECT_EQ(Assets::DownloadAll({"base"}), nullptr) << "a stamped patch is skipped";
    Assets::Settings().updateAll = true;
    EXPECT_NE(Assets::DownloadAll({"base"}), nullptr);
}

TEST_F(HotUpdate, ResumesAfterACutAndStartsOverAfterAnyOtherFault) {
    // Faults are used up one per request. In the last case the cut leaves half a file, the resumed
    // request is answered with the whole file instead of the rest, the length is then wrong, and
    // the third request starts from zero.
    const struct {
        std::vector<UpdateServer::Fault> faults;
        std::vector<std::string> requests;
        const char* lastError;
    } cases[] = {
        {{CutInHalf}, {fromStart, fromHalf}, "Error downloading ["},
        {{NotFound}, {fromStart, fromStart}, "]: [404] ["},
        {{WrongContent}, {fromStart, fromStart}, "文件hash校验不通过"},
        {{CutInHalf, IgnoreRange}, {fromStart, fromHalf, fromStart}, "文件长度校验不通过"},
    };
    for (const auto& [faults, requests, lastError] : cases) {
        SCOPED_TRACE(lastError);
        // Without the stamp and the installed file the bundle counts as missing, so each case
        // downloads it anew.
        PlayerPreferences::DeleteKey("base");
        Files::Remove(Installed("news"));
        server->Queue(faults);
        Complete(StartUpdate());

        EXPECT_EQ(server->TakeRequests(), requests);
        EXPECT_EQ(Files::Read(Installed("news")), update.Files()["news"]);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), faults.size());
        EXPECT_THAT(errors.back(),
                    AllOf(StartsWith("Download Error:" + server->Url()), HasSubstr(lastError)));
    }
}

TEST_F(HotUpdate, ProgressStaysAtZeroWhenAPartialFileIsGivenUp) {
    LeaveHalfOfNews();
    server->Queue({NotFound});
    const auto queue = StartUpdate();
    ASSERT_TRUE(WaitUntil([&] { return !Errors().empty(); }));
    // The 404 discards the stored half, which must not pull the position below zero.
    EXPECT_EQ(queue->Position(), 0);
}

TEST_F(HotUpdate, ARefusedConnectionIsRetriedAndKeepsWhatHasCome) {
    LeaveHalfOfNews();
    ASSERT_EQ(DownloadVersions(), "");
    Assets::Settings().downloadURL = "http://127.0.0.1:1/";
    const auto queue = Assets::DownloadAll();
    queue->Start();
    Wait(4);
    EXPECT_FALSE(queue->IsDone());
    EXPECT_THAT(Errors(), AllOf(SizeIs(3), Each(HasSubstr("Error downloading [http://127.0.0.1:1/"))))
        << "after 0, 1 and 3 s";
    // Unlike a 404, a refused connection leaves the stored half for the next attempt.
    EXPECT_EQ(Files::Size(TempFile()), half);

    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    // The next attempt would be due at 7 s; the change of network at 4 s brings it forward.
    Wait(1);
    EXPECT_THAT(Errors(), SizeIs(1)) << "another network ends the wait of 4 s";
}

TEST_F(HotUpdate, EachFileWaitsLongerAfterEachFailureUpToHalfAMinute) {
    update.bundles = {{"a", {{"T/a", "a"}}}, {"b", {{"T/b", "b"}}}};
    server->Publish(update.Files());
    std::vector<double> errorTimes;
    const auto noteErrors = [&] {
        for (std::size_t count = Errors().size(); count > 0; --count)
            errorTimes.push_back(FrameTime::UnscaledSinceStart());
    };

    // "a" fails seven times, and then "b" twice: its first wait owes nothing to those of "a".
    server->Queue(std::vector(7, NotFound));
    const auto queue = StartUpdate();
    queue->maxDownloads = 1;
    // The seven waits of "a" take 1 + 2 + 4 + 8 + 16 + 30 + 30 = 91 s, hence the limit of 100.
    ASSERT_TRUE(WaitUntil(
        [&] {
            noteErrors();
            return Files::Exists(Installed("a"));
        },
        100));
    // Queued once "a" is installed and before "b" is requested, so both faults hit "b".
    server->Queue({NotFound, NotFound});
    ASSERT_TRUE(WaitUntil([&] {
        noteErrors();
        return queue->IsDone();
    }));

    // These are the gaps between nine errors, seven of "a" and two of "b". The second 30 is the
    // last wait of "a" and ends with the first error of "b"; then "b" begins again at 1 s.
    const double waits[] = {1, 2, 4, 8, 16, 30, 30, 1};
    ASSERT_EQ(errorTimes.size(), std::size(waits) + 1);
    for (std::size_t index = 0; index < std::size(waits); ++index) {
        SCOPED_TRACE(index);
        const double gap = errorTimes[index + 1] - errorTimes[index];
        EXPECT_GE(gap, waits[index]);
        EXPECT_LE(gap, waits[index] + 0.2);
    }
    EXPECT_THAT(server->TakeRequests(), SizeIs(11)) << "no request while a file waits";
    for (const auto& bundle : update.bundles)
        EXPECT_EQ(Files::Read(Installed(bundle.name)), update.Files()[bundle.name]);
}

TEST_F(HotUpdate, TheNextStartFinishesWhatAKillInterrupted) {
    // Threads do not survive the fork, so the child starts a run and a server of its own.
    Restart();
    server.reset();
    const auto dieHalfWay = [&] {
        Serve();
        server->Queue({CutInHalf});
        InitializeAssets();
        const auto queue = StartUpdate();
        // The position reaches half once the cut has come through, so the kill leaves that much in
        // the temporary file. If it is not reached, the child ends without the signal and the exit
        // check fails.
        if (WaitUntil([&] { return queue->Position() == half; }))
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieHalfWay(), KilledBySignal(SIGKILL), "");

    // The parent has no server after the reset, so this start creates a new one, whose log holds
    // just the requests made after the kill.
    StartAgain();
    EXPECT_EQ(Assets::CurrentVersions()->ver, "1.0.1");
    EXPECT_EQ(Read("T/news.txt"), "old");
    const auto queue = StartUpdate();
    EXPECT_EQ(queue->Size(), news.len - half);
    Complete(queue);
    EXPECT_THAT(server->TakeRequests(), ElementsAre(fromHalf));
    EXPECT_EQ(Read("T/news.txt"), "new");
}

TEST_F(HotUpdate, ABadVersionsFileChangesNothing) {
    Complete(StartUpdate());
    bundles::Versions hostile = Version("2.0", "evil").Record();
    hostile.bundles[0].name = "../../escaped";
    const std::string sound = bundles::ToBytes(Version("2.0", "cut").Record());

    // The three replies are a bundle name that leads out of the bundle folder, a file one byte too
    // short, and no versions file at all. Each must give an error and leave the stored versions in
    // use, also after a restart.
    for (const pack::FileMap& files : {pack::FileMap{{"versions.bundle", bundles::ToBytes(hostile)}},
                                       {{"versions.bundle", sound.substr(0, sound.size() - 1)}},
                                       {}}) {
        server->Publish(files);
        EXPECT_NE(DownloadVersions(), "");
        EXPECT_EQ(Assets::CurrentVersions()->ver, "1.0.1");
        StartAgain();
        EXPECT_EQ(Assets::CurrentVersions()->ver, "1.0.1");
        EXPECT_EQ(Read("T/news.txt"), "new");
    }
}

TEST_F(HotUpdate, ABundleThatTheDiskRefusesIsGivenUpUnstampedUntilTheNextTry) {
    auto& space = RunState::Install<DiskSpace>(std::make_unique<DiskSpace>(DataFolder()));
    // The first refusal puts a file below the path of "news", which turns that path into a folder,
    // so the finished download cannot take its place. The second reports a full disk.
    const std::pair<Action, Action> refusals[] = {
        {[&] { Files::WriteAtomically(Installed("news/in the way"), ""); },
         [&] { Files::Remove(Installed("news")); }},
        {[&] { space.SetFull(true); }, [&] { space.SetFull(false); }},
    };
    for (const auto& [refuse, makeRoom] : refusals) {
        SCOPED_TRACE(&refuse - &refusals[0].first);
        PlayerPreferences::DeleteKey("base");
        PlayerPreferences::DeleteKey(Installed("news"));
        refuse();
        const auto queue = StartUpdate();
        std::string failure;
        queue->onFailed += [&](const std::string& error) { failure = error; };
        queue->onFinished += [] { ADD_FAILURE() << "finished"; };
        Complete(queue);
        EXPECT_THAT(failure, HasSubstr(DataFolder()));
        EXPECT_THAT(Errors(), Contains(StartsWith("Download Error:")));
        EXPECT_FALSE(PlayerPreferences::HasKey("base"));
        EXPECT_FALSE(PlayerPreferences::HasKey(Installed("news")));
        EXPECT_FALSE(Files::Exists(TempFile()));

        makeRoom();
        Complete(StartUpdate());
        EXPECT_EQ(Files::Read(Installed("news")), update.Files()["news"]);
        EXPECT_EQ(PlayerPreferences::GetString("base"), "1.0.1");
        Files::Remove(Installed("news"));
    }
}

TEST_F(HotUpdate, ADiskThatTakesNoWritesIsReportedAndTheGameGoesOn) {
    Restart();
    Files::Remove(DataFolder());
    Files::WriteAtomically(DataFolder(), "a file in place of the folder");
    // Publishes what is already shipped, so there is nothing to download and the errors come from
    // the blocked folder alone.
    server->Publish(Version("1.0.0", "old").Files());

    EXPECT_EQ(InitializeAssets(), "");
    EXPECT_EQ(DownloadVersions(), "");
    EXPECT_EQ(Assets::DownloadAll(), nullptr);
    EXPECT_EQ(Read("T/news.txt"), "old");
    EXPECT_THAT(Errors(), AllOf(Not(IsEmpty()), Each(HasSubstr(DataFolder()))));
}

TEST_F(HotUpdate, AVanishedTemporaryFileIsNotValid) {
    bundles::Download download(server->Url() + "Linux/news", Installed("news"), news.crc, news.len);
    download.Start();
    ASSERT_TRUE(WaitUntil([&] { return download.IsFinished(); }));
    Files::Remove(download.TempPath());
    EXPECT_FALSE(download.Finish());
}

TEST_F(HotUpdate, RunsThreeAtATimeAndEqualFilesInTurn) {
    update.bundles = {{"a", {{"T/x", "twin"}}},
                      {"sub/b", {{"T/x", "twin"}}},
                      {"c", {{"T/c", "c"}}},
                      {"d", {{"T/d", "d"}}},
                      {"e", {{"T/e", "e"}}}};
    server->Publish(update.Files());
    const auto queue = StartUpdate();
    Step();
    ASSERT_TRUE(Http::AwaitReplies(10));
    // "a" and "sub/b" have equal content and so share one temporary file. "sub/b" must wait for
    // "a", and the third place goes to "d"; "e" waits because three are already running.
    EXPECT_THAT(server->TakeRequests(), UnorderedElementsAre("a bytes=0-", "c bytes=0-", "d bytes=0-"));

    Complete(queue);
    EXPECT_THAT(Errors(), IsEmpty());
    for (const auto& bundle : update.bundles)
        EXPECT_EQ(Files::Read(Installed(bundle.name)), update.Files()[bundle.name]);
}

TEST_F(HotUpdate, AClearedQueueStampsNothing) {
    const auto queue = StartUpdate();
    queue->onFinished += [] { ADD_FAILURE() << "finished"; };
    Step();
    // Clearing before the transfer is installed and then starting the empty queue must leave it
    // done without calling onFinished, since a stamp would hide the missing bundle from later
    // updates.
    queue->Clear();
    queue->Start();
    Step(3);
    EXPECT_TRUE(queue->IsDone());
    EXPECT_FALSE(PlayerPreferences::HasKey("base"));
}

TEST_F(HotUpdate, WaitsWhileThereIsNoNetworkAndReportsItsProgress) {
    LeaveHalfOfNews();
    ASSERT_EQ(DownloadVersions(), "");
    const auto queue = Assets::DownloadAll();
    Reachability::Set(NetworkReachability::NotReachable);
    Wait(0.6);
    std::vector<std::int64_t> positions;
    queue->onUpdate += [&](std::int64_t position, std::int64_t, float) { positions.push_back(position); };
    queue->Start();
    Wait(2);
    EXPECT_THAT(server->TakeRequests(), IsEmpty());

    Reachability::Set(NetworkReachability::ViaCarrierDataNetwork);
    Complete(queue);
    EXPECT_THAT(server->TakeRequests(), ElementsAre(fromHalf));
    // One report at position 0 is expected for the whole run; the stored half does not count as
    // progress.
    EXPECT_THAT(positions, ElementsAre(0));
}

TEST_F(HotUpdate, ACompleteTemporaryFileNeedsNoRequestAndSizeAloneMayVouchForIt) {
    Assets::Settings().verifyBy = bundles::VerifyBy::Size;
    // The length is right and the content wrong: with Size the checksum does not decide, so this
    // is installed without a request. Loading then cannot read it and falls back to the shipped
    // bundle.
    Files::WriteAtomically(TempFile(), std::string(news.len, 'x'));
    Complete(StartUpdate());
    EXPECT_THAT(server->TakeRequests(), IsEmpty());
    EXPECT_EQ(Files::Read(Installed("news")), std::string(news.len, 'x'));

    EXPECT_EQ(Read("T/news.txt"), "old");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("news is not a bundle")));
}

TEST_F(HotUpdate, AChangedBundleThatWasNotDownloadedIsReadFromTheServerOrElseAsShipped) {
    ASSERT_EQ(DownloadVersions(), "");
    // The one fault hits the first load, which falls back to the shipped bundle; the second load
    // reaches the server.
    server->Queue({NotFound});
    for (const char* text : {"old", "new"}) {
        const auto request = Assets::LoadAssetAsync<TextAsset>("T/news.txt");
        ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
        EXPECT_EQ(request->Text(), text);
        // Without the release and the sweep, the second round could be given the asset of the
        // first instead of loading again.
        request->Release();
        Assets::RemoveUnusedAssets();
        Step();
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("assetBundle = null")));
}

TEST_F(HotUpdate, OnlyANewerInstallationDropsTheDownloadsAndDoesSoBeforeItCompletes) {
    Complete(StartUpdate());
    // An equal version does not count as newer, so the download stays in use.
    Ship(Version("1.0.1", "installed"));
    StartAgain();
    EXPECT_EQ(Read("T/news.txt"), "new");

    Ship(Version("1.0.10", "installed"));
    Restart();
    std::string seenOnCompletion;
    Assets::Initialize([&](const std::string&) { seenOnCompletion = Read("T/news.txt"); });
    Step(2);
    EXPECT_EQ(seenOnCompletion, "installed");
    EXPECT_EQ(PlayerPreferences::GetString("version"), "1.0.10");

    // A stored version that cannot be read counts as replaced, even by one as low as 0.1.
    PlayerPreferences::SetString("version", "garbled");
    EXPECT_TRUE(Assets::OverlayInstallation("0.1"));
}

TEST_F(HotUpdate, StartUpFailsWithoutASoundPackedVersionsFile) {
    WritePackaged("Bundles/versions.bundle", update.Files()["versions.bundle"].substr(0, 8));
    Restart();
    EXPECT_THAT(InitializeAssets(), HasSubstr("ends early"));
    Files::Remove(Folders::Packaged() + "/Bundles/versions.bundle");
    EXPECT_NE(InitializeAssets(), "");
    EXPECT_EQ(Assets::CurrentVersions(), nullptr);
}

TEST(Downloader, DisplaysSizesAndSpeeds) {
    // 1572864 bytes are 1.5 * 1024 * 1024. A negative size keeps its sign and is shown in bytes.
    for (const auto& [size, text] :
         {std::pair{0, "0.00B"}, {-5, "-5.00B"}, {1536, "1.00KB"}, {1572864, "1.50MB"}})
        EXPECT_EQ(Downloader::GetDisplaySize(size), text);
    for (const auto& [speed, text] :
         {std::pair{12.5f, "12.50B/s"}, {1536.f, "1.50KB/s"}, {1048576.f, "1.00MB/s"}})
        EXPECT_EQ(Downloader::GetDisplaySpeed(speed), text);
}

} // namespace
} // namespace sorrelwick::test
