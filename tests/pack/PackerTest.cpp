/*
 * Packs a small content tree in a temporary folder and checks what comes out by reading it back
 * from disk. The fixture writes the tree before a test starts; the test then changes single files
 * with Put, runs Pack, and looks at loose files through Output, at zipped ones through Bundle and
 * at exported tables through Tables. Bundle and Tables read the output called "out", so a Pack
 * with the default name has to come first. Repeated runs share a cache as long as they share the
 * output name.
 */
#include "Packer.h"

#include "Files.h"
#include "kernel/crypto/Encrypt.h"
#include "pack/Unpack.h"
#include "platform/render/Texture.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/Versions.h"
#include "resources/table/TableJsonConfig.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace sorrelwick::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string Svg(const std::string& attributes, const std::string& body = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"\n" + attributes + ">\n" +
           body + "</svg>";
}

// Settings and resources become loose files; windows, art, sounds and tables fill five bundles:
// ui, art_common, art_food, sounds and tables. Shop.json reaches Common/panel through the theme's
// Panel part, and the music row of Quiz.csv refers to the clip ding. Tests also depend on the line
// numbers inside pack.json.
const pack::FileMap Fixture = {
    {"pack.json", R"({"version": "1.2.3", "patch": "base", "theme": "theme/", "sprites": "Sprite/{}.png",
        "rules": [{"from": "settings.json", "to": "settings", "json": ".json"},
                  {"from": "resources/", "to": "Resources/{path}"},
                  {"from": "windows/", "to": "UI/{name}/{name}", "bundle": "ui", "json": ".prefab"},
                  {"from": "art/", "to": "Sprite/{path}", "bundle": "art_{folder}"},
                  {"from": "sounds/", "to": "Sound/{path}", "bundle": "sounds"}],
        "tables": {"from": "tables/", "to": "Tables/{}.asset", "bundle": "tables",
                   "preferences": "resources/Tables.json", "delayLoad": ["Quiz"],
                   "references": [{"table": "Quiz", "column": "Clip", "where": "Kind", "is": "mus*",
                                   "asset": "Sound/{}.ogg"}]}})"},
    {"settings.json", R"({"tableAesKey": "a key for testing", "tableAesIv": "an iv for a test"})"},
    {"resources/Tables.json", R"({"m_exportTableConfigFile": "all", "m_isEncryptConfigJson": true})"},
    {"resources/words.txt", "one,two"},
    {"theme/parts.json", R"({"parts": {"Panel": {"Image": "Common/panel"}}})"},
    {"windows/Shop.json", R"({"use": "Panel"})"},
    {"art/Common/panel.svg", Svg(R"(data-border="1 2 3 4")")},
    {"art/food/plain.svg", Svg("")},
    {"sounds/ding.notes", "voice bell 1\nA4:1/4"},
    {"tables/Quiz.csv", "\xEF\xBB\xBFId:int!,Kind,Clip,Weight:float,Hard:bool\r\n"
                        "# a comment\n"
                        "1,music,ding,2.5,true\r\n"
                        "\n"
                        "-2,\"说,\"\"好\"\"\n吧\",,,"},
    {"tables/Quiz_english.csv", "Id:int\n"},
};

// Gives a test its own directory, deleted afterwards, so that no content, output or cache carries
// over into the next test.
class Packer : public testing::Test {
protected:
    Packer() {
        for (const auto& [path, text] : Fixture)
            Put(path, text);
    }
    ~Packer() override { fs::remove_all(root); }

    void Put(const std::string& path, const std::string& text) {
        pack::WriteFile(root / "content" / path, text);
    }

    // The cache folder follows the output name: packing to "out" twice can reuse earlier work,
    // while "first" and "second" are made independently.
    pack::Report Pack(const std::string& output = "out") {
        return pack::Pack({root / "content", root / output, root / (output + "-cache")});
    }

    pack::FileMap Output(const std::string& output = "out") {
        pack::FileMap files;
        for (const std::string& path : pack::ListFiles(root / output))
            files[path] = pack::ReadFile(root / output / path);
        return files;
    }

    pack::FileMap Bundle(const std::string& name) { return ReadZip(root / "out/Bundles" / name); }

    TableJsonConfig Tables() {
        const std::string bytes = Bundle("tables.bundle").at("Tables/all.asset");
        TableJsonConfig config;
        bundles::BinaryReader(bytes).Read(config);
        return config;
    }

    // mkdtemp replaces the six X in place, so the string must be writable and must be declared
    // before root, whose initialiser uses it.
    std::string pattern = fs::temp_directory_path() / "sorrelwick-pack-XXXXXX";
    const fs::path root = mkdtemp(pattern.data());
};

TEST_F(Packer, TheVersionsFileDescribesTheBundles) {
    Pack();
    const pack::FileMap output = Output();
    const auto versions = bundles::Versions::Parse(output.at("Bundles/versions.bundle"));
    EXPECT_EQ(versions.ver, "1.2.3");
    EXPECT_EQ(versions.GetFiles("base").size(), 5u);
    EXPECT_EQ(versions.GetFilesInBuild().size(), 5u);
    for (const bundles::BundleRef& bundle : versions.bundles) {
        const std::string& bytes = output.at("Bundles/" + bundle.name);
        EXPECT_EQ(bundle.len, std::ssize(bytes));
        EXPECT_EQ(bundle.crc, bundles::Utility::GetCRC32Hash(bytes));
    }

    std::vector<std::string> paths;
    for (const bundles::AssetRef& asset : versions.assets) {
        paths.push_back(versions.dirs[asset.dir] + '/' + asset.name);
        EXPECT_THAT(Bundle(versions.bundles.at(asset.bundle).name), Contains(Key(paths.back())));
    }
    EXPECT_THAT(paths, ElementsAre("Sprite/Common/panel.png", "Sprite/food/plain.png", "Sound/ding.ogg",
                                   "Tables/all.asset", "UI/Shop/Shop.prefab"));
    // The Panel part's image lies in art_common, so the ui bundle has to name that bundle as its
    // child. The reference from Quiz to Sound/ding.ogg makes no such dependency.
    EXPECT_THAT(versions.GetBundle("ui.bundle")->children,
                ElementsAre(versions.GetBundle("art_common.bundle")->id));
    EXPECT_THAT(versions.GetBundle("tables.bundle")->children, IsEmpty());
}

TEST_F(Packer, EachKindOfFileIsConverted) {
    Pack();
    EXPECT_EQ(Output().at("Resources/words.txt"), "one,two");
    EXPECT_THAT(Output(), AllOf(Contains(Key("Resources/Tables.asset")), Contains(Key("settings.json"))));
    EXPECT_THAT(Bundle("ui.bundle").at("UI/Shop/Shop.prefab"), HasSubstr("Common/panel"));
    // data-border turns into a .meta entry beside the picture. plain.svg has no border, and at
    // 40x20 it gets no .half entry either, hence the single key expected in art_food.
    EXPECT_EQ(Bundle("art_common.bundle").at("Sprite/Common/panel.png.meta"), R"({"border":[1,2,3,4]})");
    EXPECT_THAT(Bundle("art_food.bundle"), ElementsAre(Key("Sprite/food/plain.png")));
    EXPECT_THAT(DecodeOgg(Bundle("sounds.bundle").at("Sound/ding.ogg")), Not(IsEmpty()));
}

TEST_F(Packer, ALargePictureIsAlsoPackedAtHalfItsSize) {
    Put("art/food/plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="402" height="200"/>)");
    Pack();
    const auto bundle = Bundle("art_food.bundle");
    EXPECT_EQ(Texture::Decode(bundle.at("Sprite/food/plain.png"))->Bounds(), (PixelRect{0, 0, 402, 200}));
    EXPECT_EQ(Texture::Decode(bundle.at("Sprite/food/plain.png.half"))->Bounds(),
              (PixelRect{0, 0, 201, 100}));
}

TEST_F(Packer, AnOpaquePictureIsPackedAsJpegAndATranslucentOneAsPng) {
    Put("art/food/plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="402" height="200">
                                   <rect width="402" height="200" fill="#c04020"/></svg>)");
    Put("art/food/glass.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="402" height="200">
                                   <rect width="402" height="200" fill="#c04020" opacity="0.5"/></svg>)");
    Pack();
    const auto bundle = Bundle("art_food.bundle");
    // JPEG data starts with these three bytes. The entry is called .png whichever format it holds,
    // so only its content can tell.
    const auto isJpeg = [](std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); };
    for (const char* path : {"Sprite/food/plain.png", "Sprite/food/plain.png.half"}) {
        ASSERT_TRUE(isJpeg(bundle.at(path))) << path;
        const Color32 colour = Texture::Decode(bundle.at(path))->GetPixel(100, 50);
        EXPECT_NEAR(colour.r, 0xC0, 3) << path;
        EXPECT_NEAR(colour.g, 0x40, 3) << path;
        EXPECT_NEAR(colour.b, 0x20, 3) << path;
    }
    // JPEG has no alpha channel, so both sizes must stay PNG. Half opacity is 0.5 * 255 = 127.5,
    // hence 128 give or take 1.
    for (const char* path : {"Sprite/food/glass.png", "Sprite/food/glass.png.half"}) {
        EXPECT_FALSE(isJpeg(bundle.at(path))) << path;
        EXPECT_NEAR(Texture::Decode(bundle.at(path))->GetPixel(100, 50).a, 128, 1) << path;
    }
}

TEST_F(Packer, AnEmojiIsDrawnInColour) {
    Put("resources/apple.svg", Svg("", R"(<image href="emoji:🍎" width="40" height="20"/>)"));
    Pack();
    SDL_Surface* picture = IMG_Load((root / "out/Resources/apple.png").c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::pair(picture->w, picture->h), std::pair(40, 20));
    // Goes 12 rows down and 20 pixels of 4 bytes to the right, near the middle of the picture.
    // Rows lie pitch bytes apart, which may exceed 40 * 4.
    const auto* centre = static_cast<const Uint8*>(picture->pixels) + 12 * picture->pitch + 20 * 4;
    EXPECT_GT(centre[0], 2 * centre[1]) << "an apple is red";
    SDL_FreeSurface(picture);
}

TEST_F(Packer, TablesBecomeTypedJsonLinesBehindAHeader) {
    // The byte order mark, the mixed line ends, the comment and the blank line of Quiz.csv must
    // leave no trace here. The second row's quoted cell keeps its comma, quotes and line break,
    // and its three empty cells become "", 0.0 and false by column type.
    const std::string lines = R"({"Id":1,"Kind":"music","Clip":"ding","Weight":2.5,"Hard":true})"
                              "\n"
                              R"({"Id":-2,"Kind":"说,\"好\"\n吧","Clip":"","Weight":0.0,"Hard":false})"
                              "\n";
    Pack();
    const TableJsonConfig config = Tables();
    EXPECT_THAT(config.DelayLoadTableConfig, ElementsAre("QuizTableConfig"));
    ASSERT_EQ(config.ConfigTextAssets.size(), 2u);
    EXPECT_EQ(config.ConfigTextAssets[1].name, "QuizTableConfig_english");
    EXPECT_THAT(config.ConfigTextAssets[0].text, StartsWith("sorrelwick!"));
    EXPECT_EQ(Encrypt::UnAesStr(config.ConfigTextAssets[0].Body(), "a key for testing", "an iv for a test"),
              lines);

    Put("resources/Tables.json", R"({"m_exportTableConfigFile": "all", "m_isEncryptConfigJson": false})");
    Pack();
    EXPECT_EQ(Tables().ConfigTextAssets[0].Body(), lines);
}

TEST_F(Packer, TheSameContentGivesTheSameBytes) {
    Pack("first");
    Pack("second");
    EXPECT_TRUE(Output("first") == Output("second"));

    // Two runs within a second would agree even on a time stamp.
    const std::string timeAndDate = Output("first").at("Bundles/ui.bundle").substr(10, 4);
    // Offset 10 of a zip's first local header holds time and date, two bytes each, low byte first.
    // Date 0x21 is day 1 plus month 1 << 5 in year 0: 1 January 1980. The literal contains zero
    // bytes, so its length must be given.
    EXPECT_EQ(timeAndDate, std::string("\0\0\x21\0", 4));
}

TEST_F(Packer, OnlyWhatChangedIsMadeAgain) {
    // The two pictures and the sound; copied files, JSON and tables do not count as rendered.
    EXPECT_EQ(Pack().rendered, 3);

    Put("sounds/ding.notes", Fixture.at("sounds/ding.notes"));
    const pack::Report touched = Pack();
    EXPECT_EQ(touched.rendered, 0);
    EXPECT_THAT(touched.written, IsEmpty());

    // Two separate reasons to write: a changed source, and an output that vanished while its
    // source stayed the same. The new sound bundle also changes the length or checksum listed in
    // versions.bundle.
    Put("sounds/ding.notes", "voice bell 1\nB4:1/4");
    fs::remove(root / "out/settings.json");
    const pack::Report changed = Pack();
    EXPECT_EQ(changed.rendered, 1);
    EXPECT_THAT(changed.written,
                ElementsAre("settings.json", "Bundles/sounds.bundle", "Bundles/versions.bundle"));
}

TEST_F(Packer, RemovesItsOwnLeftoversAndNothingElse) {
    Pack();
    pack::WriteFile(root / "out/mine.txt", "keep");
    // This is the only source of art_food, so the whole bundle has to go, while mine.txt, written
    // by no run, stays.
    fs::remove(root / "content/art/food/plain.svg");
    Pack();
    EXPECT_THAT(Output(), AllOf(Contains(Key("mine.txt")), Not(Contains(Key("Bundles/art_food.bundle")))));
}

TEST_F(Packer, AMistakeIsNamedByFileAndLineAndChangesNothing) {
    const std::string heading = "Id:int!,Kind,Clip\n";
    const struct {
        std::string file, text;
        int line;
        std::string problem;
    } cases[] = {
        {"tables/Quiz.csv", heading + "1,\"two\nlines\",\n2,a", 4, "2 cells for 3 columns"},
        {"tables/Quiz.csv", heading + "2.5,a,", 2, "Id \"2.5\" is no int"},
        {"tables/Quiz.csv", heading + "1,a,\n# note\n01,b,", 4, "already used on line 2"},
        {"tables/Quiz.csv", heading + "1,\"open,\n2,b,", 2, "never closed"},
        {"tables/Quiz.csv", heading + "1,\"a\"b,", 2, "must end at a comma"},
        {"tables/Quiz.csv", heading + "1,\xE4\xBD,", 2, "not UTF-8"},
        {"tables/Quiz.csv", heading + "1,words,dong\n2,music,dong", 3, "no asset Sound/dong.ogg"},
        {"tables/Quiz.csv", "# note\nId:long", 2, "Id:long"},
        {"tables/Quiz.csv", "Id:int\n1", 1, "no column \"Kind\""},
        {"windows/Shop.json", "{\n\"Image\": \"Common/gone\"}", 2, "no asset Sprite/Common/gone.png"},
        {"windows/Shop.json", "{\n\"use\": \"Gone\"}", 2, "Gone"},
        {"theme/parts.json", "{\"parts\": {\n\n\"Panel\": {\"Image\": \"a/b\"}}}", 3,
         "no asset Sprite/a/b.png"},
        {"art/food/plain.svg", Svg("", "<g></rect>"), 3, "cannot be drawn"},
        {"art/food/plain.svg", Svg(R"(data-border="1 2 3")"), 2, "four whole numbers"},
        {"art/food/plain.svg", Svg(R"(data-border="0 11 0 10")"), 2, "does not fit the 40x20"},
        {"art/food/plain.svg", Svg("", R"(<image href="emoji:字"/>)"), 3, "not an emoji"},
        {"sounds/ding.notes", "voice bell 1\n\nC4 H4", 3, "\"H4\" is not a note"},
        {"sounds/ding.notes", "voice bell 1\nC4 | C4:4 |\nC4:3 |", 3, "3 beats instead of 4"},
        {"sounds/ding.notes", "voice kazoo 1", 1, "no instrument"},
        {"sounds/ding.notes", "C4", 1, "before the first voice"},
        {"sounds/ding.notes", "# loud\npeak 1", 2, "at most 0.9"},
        {"settings.json", "{\n\"a\": 1,\n}", 3, "syntax error"},
        {"settings.json", "{}", 1, "tableAesKey"},
        {"windows/more/Shop.json", "{}", 1, "windows/Shop.json is packed as UI/Shop/Shop.prefab too"},
        {"stray.txt", "", 1, "no rule"},
    };
    Pack();
    const pack::FileMap before = Output();
    for (const auto& [file, text, line, problem] : cases) {
        Put(file, text);
        const std::string place = file + ':' + std::to_string(line) + ": ";
        EXPECT_THAT([&] { Pack(); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith(place), HasSubstr(problem))));
        // Puts the tree back in order, so that the next case fails for its own mistake and not for
        // this one.
        if (Fixture.contains(file))
            Put(file, Fixture.at(file));
        else
            fs::remove(root / "content" / file);
    }

    fs::remove(root / "content/tables/Quiz.csv");
    EXPECT_THAT([&] { Pack(); },
                ThrowsMessage<std::runtime_error>("pack.json:8: there is no table \"Quiz\""));
    EXPECT_TRUE(Output() == before);
}

} // namespace
} // namespace sorrelwick::test
