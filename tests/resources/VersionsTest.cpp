/*
 * Pins down the versions file from both sides: the exact bytes that are written, and what is
 * accepted when bytes are read back. Most tests start from Sample, a small valid record, change
 * one thing, turn it into bytes and parse those, so that the parser's own checks decide. The
 * remaining tests cover the helpers around it, namely version comparison, checksums and lenient
 * number parsing.
 */
#include "resources/bundles/Versions.h"

#include "platform/storage/Files.h"
#include "resources/bundles/StringExtension.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/VersionNumber.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace sorrelwick::bundles {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;

// Valid as it stands, also with an asset that has bundle index -1. The length 258 is 2 + 1 * 256,
// so its bytes show their order, and the CRC mixes upper and lower case to show that it is stored
// unchanged.
Versions Sample() {
    Versions versions;
    versions.ver = "1.2";
    versions.dirs = {"d"};
    versions.activeVariants = {"v"};
    versions.assets = {{"a", -1, 0}};
    versions.bundles = {
        {.name = "x/b", .children = {0}, .len = 258, .hash = "h", .crc = "0123abCD", .location = 2}};
    versions.patches = {{"p", {0, 0}}};
    return versions;
}

TEST(Versions, KeepsItsByteLayout) {
    // Counts and indices take four bytes, lowest first, and strings have their length in front.
    // Three-digit octal escapes keep the next character apart: \003 is the length of 1.2, and \010
    // is the 8 of the CRC.
    const std::string one = "\1\0\0\0"s, zero = "\0\0\0\0"s;
    const std::string layout = "\0031.2" + one + "\1d" + one + "\1v" +                        //
                               one + "\1a\xff\xff\xff\xff" + zero +                           //
                               one + "\2\2\1\0\0\0\0\0\0\3x/b\1h\0100123abCD"s + one + zero + //
                               one + "\1p\2\0\0\0"s + zero + zero;
    const test::TempFolder folder;
    Sample().Save(folder / "versions");
    EXPECT_EQ(Files::Read(folder / "versions"), layout);
    EXPECT_EQ(Versions::Parse(layout).ToString(),
              "ver:\n1.2\nactiveVariants:\nv\ndirs:\nd\nassets:\nname=a, bundle=-1, dir=0\nbundles:\n"
              "id=0, name=x/b, len=258, location=2, hash=h, crc=0123abCD, children=0\npatches:\nname=p, "
              "files=0,0\n");
    // A length from 128 up takes more than one byte, seven bits each with the lowest first: 200 =
    // 72 + 1 * 128, written as 72 with the top bit set, 0xC8, and then 1.
    EXPECT_EQ(ToBytes(std::string(200, 'x')).substr(0, 3), "\xC8\x01x");
}

TEST(Versions, AnswersByName) {
    Versions written = Sample();
    // A second bundle of the same name. Looking up by name gives this later one, id 1, while the
    // patch refers by index and still gets the first, of length 258, twice.
    written.bundles.push_back({.name = "x/b", .len = 7, .crc = "0000000a"});
    const Versions shipped = Versions::Parse(ToBytes(written));
    const Versions outside = Versions::Parse(ToBytes(written), true);

    EXPECT_EQ(shipped.GetBundle("x/b")->id, 1);
    EXPECT_THAT(shipped.GetFiles("p"), ElementsAre(Field(&BundleRef::len, 258), Field(&BundleRef::len, 258)));
    EXPECT_TRUE(shipped.GetFiles("other").empty());
    EXPECT_EQ(shipped.GetFilesInBuild().size(), 0u);
    // Both come from the same bytes, so the flag given to Parse alone decides whether the bundles
    // count as in the build.
    EXPECT_EQ(outside.GetFilesInBuild().size(), 2u);
    // The CRC is compared without regard to case, the name with it.
    EXPECT_TRUE(outside.Contains({.name = "x/b", .len = 7, .crc = "0000000A", .location = 1}));
    EXPECT_FALSE(outside.Contains({.name = "X/b", .len = 7, .crc = "0000000a", .location = 1}));
    EXPECT_FALSE(shipped.Contains(*outside.GetBundle("x/b")));
}

TEST(Versions, RejectsWhatIsUnsafe) {
    // Sample has one directory and one bundle, so index 1 is the first that is out of range. A
    // child of -1 is refused, although an asset may have -1 as its bundle.
    const std::pair<const char*, void (*)(Versions&)> cases[] = {
        {"parent folder", [](Versions& v) { v.bundles[0].name = "a/../../b"; }},
        {"only a parent folder", [](Versions& v) { v.bundles[0].name = ".."; }},
        {"absolute name", [](Versions& v) { v.bundles[0].name = "/etc/b"; }},
        {"empty name", [](Versions& v) { v.bundles[0].name = ""; }},
        {"NUL in a name", [](Versions& v) { v.bundles[0].name = "a\0b"s; }},
        {"a path for a CRC", [](Versions& v) { v.bundles[0].crc = "../../ab"; }},
        {"short CRC", [](Versions& v) { v.bundles[0].crc = "abc"; }},
        {"negative length", [](Versions& v) { v.bundles[0].len = -1; }},
        {"directory index", [](Versions& v) { v.assets[0].dir = 1; }},
        {"child index", [](Versions& v) { v.bundles[0].children = {-1}; }},
        {"patch index", [](Versions& v) { v.patches[0].files = {1}; }},
        {"version", [](Versions& v) { v.ver = "new"; }},
    };
    for (const auto& [what, spoil] : cases) {
        Versions versions = Sample();
        spoil(versions);
        EXPECT_THROW(Versions::Parse(ToBytes(versions)), FormatError) << what;
    }
}

TEST(Versions, RejectsLengthsThatDoNotFit) {
    const std::string whole = ToBytes(Sample());
    // Cuts the file at each possible place, from empty up to one byte short, since a cut can fall
    // inside a length, a text or a number.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(Versions::Parse(whole.substr(0, size)), FormatError) << size;

    const std::string zero(4, '\0'), negative(4, '\xff');
    // In turn: a count of 2147483647 with nothing behind it, a negative count of directories, a
    // string length that doesn't end within five bytes, and one with all 32 bits set.
    for (const std::string& bytes :
         {"\0031.0\xff\xff\xff\x7f"s, "\0031.0" + negative + zero + zero + zero + zero,
          "\x80\x80\x80\x80\x80\x00"s, "\xff\xff\xff\xff\x0f"s})
        EXPECT_THROW(Versions::Parse(bytes), FormatError);
    // The last three lists, assets, bundles and patches, read a negative count as empty, unlike
    // the directories above.
    EXPECT_TRUE(Versions::Parse("\0031.0" + zero + zero + negative + negative + negative).bundles.empty());
}

TEST(VersionNumber, ComparesPartByPart) {
    // Parts compare as numbers, so 1.0.9 comes before 1.0.10, and where the shared parts are equal
    // the shorter version is the lower.
    const char* ascending[] = {"0.9", "1.0.9", "1.0.10", "1.2", "1.2.0", "1.2.0.0", "10.0"};
    for (std::size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(VersionNumber::Parse(ascending[i - 1]).value(), VersionNumber::Parse(ascending[i]))
            << ascending[i];
    // Two to four parts are needed, each a plain number that isn't negative or too large.
    for (const char* text : {"", "1", "1.", ".1", "1.-2", "1.2.3.4.5", "1.2x", "1.99999999999"})
        EXPECT_FALSE(VersionNumber::Parse(text)) << text;
}

TEST(Checksums, MatchTheStandardVectors) {
    EXPECT_EQ(Utility::GetCRC32Hash("123456789"), "cbf43926");
    EXPECT_EQ(Utility::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // Long enough to need several reads from the stream. The hash starts at the current position,
    // so the four characters of skip don't count.
    const std::string manyChunks(100'000, 'q');
    std::istringstream stream("skip" + manyChunks);
    stream.seekg(4);
    EXPECT_EQ(Utility::GetCRC32Hash(stream), Utility::GetCRC32Hash(manyChunks));
}

TEST(StringExtension, GivesZeroUnlessTheWholeTextIsANumber) {
    // Blanks around the number and a plus sign are accepted. 4294967296 is 2 to the 32nd, too
    // large for 32 bits, and gives 0 here but its full value as a 64-bit number below.
    for (const auto& [text, value] :
         {std::pair{" +12 ", 12}, {"-3", -3}, {"2.5", 0}, {"7x", 0}, {"", 0}, {"4294967296", 0}})
        EXPECT_EQ(StringExtension::IntValue(text), value) << text;
    EXPECT_EQ(StringExtension::UIntValue("-3"), 0u);
    EXPECT_EQ(StringExtension::Int64Value("4294967296"), 4294967296);
}

} // namespace
} // namespace sorrelwick::bundles
