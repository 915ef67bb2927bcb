/*
 * Checks how paths are cut, where files are looked up, how text is decoded and how the
 * application's configuration is read. The path test is pure text work, while the others write
 * real files into the data folder of their run. Failures are checked on two routes: some are
 * logged and leave an empty or false result, while a malformed configuration throws.
 */
#include "platform/storage/Files.h"

#include "kernel/config/AppConfig.h"
#include "kernel/file/FilePath.h"
#include "kernel/file/FileUtils.h"
#include "kernel/file/PathHelper.h"
#include "kernel/json/JsonValue.h"
#include "kernel/log/Log.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using namespace testing;
using namespace std::string_literals;

class AppFiles : public RunFixture {
protected:
    // Lets errors be logged, since the tests below take them from the console.
    AppFiles() { Log::EnableLog(LogFilter::logError); }
};

TEST(PathText, NamesAndFoldersAreCutAtTheRightPlace) {
    // Only the last dot of the file name starts a suffix: a leading dot does not, nor does one in
    // a folder's name, as "a.b/c" shows. The folder path resolves ".." and keeps its closing
    // slash, and the 2 for GetParentDir climbs two levels.
    const std::pair<std::string, const char*> cases[] = {
        {PathHelper::FileNameWithoutSuffix("a.b.png"), "a.b"},
        {PathHelper::FileNameWithoutSuffix(".hidden"), ".hidden"},
        {PathHelper::FullAssetPath2Name("Assets/UI/Shop.prefab"), "Shop"},
        {PathHelper::FullAssetPath2Name("a.b/c"), "c"},
        {PathHelper::FullAssetPath2Name(""), ""},
        {PathHelper::GetFolderPath("/a/x/../b/c.txt"), "/a/b/"},
        {FilePath::GetParentDir("a/b/c", 2), "a"},
        {AppConfig::AssetsResourcesPath2Path("Assets/Resources/AppConfig"), "AppConfig"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(AppFiles, FoldersAreMadeOnDemandAndADownloadedFileWins) {
    // Asking for the path creates the folder, which the listing on the next line confirms.
    EXPECT_EQ(FilePath::PersistentDataPath4Photo(), DataFolder() + "/Photos/");
    EXPECT_THAT(Files::List(DataFolder()), ElementsAre("Photos"));

    // Nothing has been downloaded yet, so the packaged path is returned. Once a file exists under
    // Bundles, even an empty one, it takes precedence.
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("x/x"), FilePath::StreamingAssetsPath() + "x/x");
    const std::string downloaded = DataFolder() + "/Bundles/x/x";
    EXPECT_TRUE(FileUtils::CreateTextFile(downloaded, ""));
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("x/x"), downloaded);
    // Both searches go down into subfolders. Here a folder and the file in it are both called x,
    // so each search must pick its own kind.
    EXPECT_THAT(FilePath::GetFileInFolder(DataFolder(), "x"), ElementsAre(downloaded));
    EXPECT_THAT(FilePath::GetFolderInFolder(DataFolder(), "x"), ElementsAre(DataFolder() + "/Bundles/x"));
    EXPECT_THAT(FilePath::GetFileInFolder(DataFolder() + "/missing", "x"), IsEmpty());
}

TEST_F(AppFiles, TextFilesHonourTheirMarkAndAFailedWriteIsLogged) {
    const std::string path = DataFolder() + "/text";
    EXPECT_EQ(FileUtils::LoadTextFileByPath(path), "");
    for (const auto& bytes :
         {"答😀"s, "\xEF\xBB\xBF答😀"s, "\xFF\xFE\x54\x7B\x3D\xD8\0\xDE"s, "\xFE\xFF\x7B\x54\xD8\x3D\xDE\0"s}) {
        FileUtils::CreateFile(path, bytes);
        EXPECT_EQ(FileUtils::LoadTextFileByPath(path), "答😀");
    }

    EXPECT_FALSE(FileUtils::CreateFile("", "a"));
    // Fails because `path` is a file by now and cannot act as a folder. The empty path before it
    // fails silently, so exactly one error is logged.
    EXPECT_FALSE(FileUtils::CreateFile(path + "/below", "a"));
    EXPECT_THAT(console.Take(LogType::Error),
                ElementsAre(HasSubstr("File written fail: " + path + "/below  ---:")));
}

TEST_F(AppFiles, OnlyAVersionOfSixPartsIsSplit) {
    WritePackaged(
        "Resources/AppConfig.asset",
        R"({"m_mainVersion": "9", "m_versionCode": 7, "m_appVersion": "1.2.3.4.beta.", "m_resVersion": "1.2.3.4.5"})");
    AppConfig& config = AppConfig::Instance();
    EXPECT_EQ(config.VersionCode(), 7);
    // The closing dot makes an empty sixth part, so this version is split.
    EXPECT_EQ(config.GetAppVersionInfo(), (VersionInfo{"1", "2", "3", "4", "beta", ""}));
    // Five parts are too few, so nothing is taken from them and the build stays "0".
    EXPECT_EQ(config.GetResVersionInfo(), VersionInfo{.build = "0"});

    // Replaces the last three of six parts behind 1.2.3. The change lives in memory alone: after
    // Unload the asset is read again and its own version returns.
    config.SetUpdatedResVersionInfo("8.patch.x");
    EXPECT_EQ(AppConfig::Instance().ResVersion(), "1.2.3.8.patch.x");
    AppConfig::Unload();
    EXPECT_EQ(AppConfig::Instance().ResVersion(), "1.2.3.4.5");
}

TEST_F(AppFiles, AMissingOrMalformedAssetIsReported) {
    // A missing asset leaves empty values and one logged error, and does not throw.
    EXPECT_EQ(AppConfig::Instance().GetMainVersion(), "");
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre(HasSubstr("Not Find AppConfig File.")));

    WritePackaged("Resources/AppConfig.asset", R"({"m_versionCode": "7"})");
    // Reads the asset afresh, although an instance was made above. A number written as text is
    // refused, and the message names both file and field.
    EXPECT_THAT(&AppConfig::LoadInstance,
                ThrowsMessage<JsonError>(HasSubstr("AppConfig.asset: m_versionCode: ")));
}

} // namespace
} // namespace sorrelwick::test
