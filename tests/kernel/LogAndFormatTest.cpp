/*
 * Checks the text helpers and the log built on them. Format is compared with a table of finished
 * texts, the Ascii helpers must leave anything but ASCII letters alone, and asset paths are
 * compared in full. The logging tests read back what reached the captured console: the filter
 * decides whether a line is written and also whether Fatal throws.
 */
#include "kernel/FrameworkConstant.h"
#include "kernel/FrameworkException.h"
#include "kernel/text/Ascii.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TextFormat, FillsPlaceholders) {
    // Halves round away from zero: 0.125 gives 0.13 and -2.5 gives -3. A float is rounded by its
    // short decimal form, so 2.675f gives 2.68 although the stored value is slightly below 2.675.
    // A result that rounds to zero loses its minus sign. Rounding can carry: 99950 is 9.995E4 and
    // becomes 1.00E+005. Widths count characters, not bytes, so the two-character word gets one
    // space at width 3. Hex digits follow the argument's own size: a 16-bit -2 is FFFE.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}.{0}.{1}", "a", std::string("b")), "b.a.b"},
        {Format("{{{0}}} {1} {2}", true, false, 'c'), "{True} False c"},
        {Format("[{0,4}|{0,-4}|{1,3}|{2,6:F1}]", 12, "红包", 2.f), "[  12|12  | 红包|   2.0]"},
        {Format("{0:X2} {1:x} {2:X}", 10, 255, std::int16_t{-2}), "0A ff FFFE"},
        {Format("{0:d2}:{1:D2}:{2:D3}", 7, 123, -5), "07:123:-005"},
        {Format("{0} {1} {2}", std::numeric_limits<std::int64_t>::min(), ~std::uint64_t{0}, 0),
         "-9223372036854775808 18446744073709551615 0"},
        {Format("{0} {1} {2} {3} {4}", 0.1f, 300.f, 0.1 + 0.2, 0.0001f, -0.f),
         "0.1 300 0.30000000000000004 0.0001 0"},
        {Format("{0} {1}", 1e-5f, 1.5e21), "1E-05 1.5E+21"},
        {Format("{0:F2} {1:f2} {2:F0} {3:F2}", 0.125, 2.675f, -2.5, 500 * 0.00001f), "0.13 2.68 -3 0.01"},
        {Format("{0:F2} {1:F2} {2:F2} {3:F} {4:F2}", 99.995, -0.001, 0.00004, 3, 0.f),
         "100.00 0.00 0.00 3.00 0.00"},
        {Format("{0:N0} {1:P1} {2:E2} {3:G3}", 1234567.5, 0.256, 99950, 12.34),
         "1,234,568 25.6 % 1.00E+005 12.3"},
        {Format("{0:0.##} {1:0.##} {2:00} {3:#,##0.0}元 {4:0%}", 1.5, 2.001, 7, 1234.56, 0.5),
         "1.5 2 07 1,234.6元 50%"},
        {Format("{0:F2} {1}", std::numeric_limits<float>::quiet_NaN(),
                -std::numeric_limits<double>::infinity()),
         "NaN -Infinity"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(TextFormat, RefusesMalformedFormats) {
    // There is one argument, so index 1 is refused just like a brace without its partner.
    for (const char* format : {"", "{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,y}", "a}b"})
        EXPECT_EQ(ErrorOf<FrameworkException>([&] { Format(format, 1); }), "Format is invalid.") << format;
    EXPECT_THROW(Format("{0:Q2}", 1), FrameworkException);
}

TEST(AsciiText, IgnoresTheCaseOfLettersOnly) {
    // The bytes of the Chinese characters must pass through unchanged.
    EXPECT_EQ(ascii::ToLower("FPS 显示 On"), "fps 显示 on");
    EXPECT_TRUE(ascii::EqualsIgnoringCase("ABCDEF12", "abcdef12"));
    EXPECT_FALSE(ascii::EqualsIgnoringCase("abc", "abcd"));
    EXPECT_FALSE(ascii::EqualsIgnoringCase("[", "{")); // one case apart only among letters
    EXPECT_TRUE(ascii::StartsWithIgnoringCase("Add_Gold", "add"));
    // A prefix longer than the text is no match and must not be read past the end.
    EXPECT_FALSE(ascii::StartsWithIgnoringCase("ad", "add"));

    // Takes the two words in upper, lower or mixed case and nothing else. Other text gives no
    // value instead of false, so a caller can tell a wrong entry from "false".
    for (const auto& [text, value] :
         std::initializer_list<std::pair<std::string_view, std::optional<bool>>>{{"true", true},
                                                                                 {"TRUE", true},
                                                                                 {"False", false},
                                                                                 {"", std::nullopt},
                                                                                 {"yes", std::nullopt},
                                                                                 {"true ", std::nullopt},
                                                                                 {"1", std::nullopt}})
        EXPECT_EQ(ascii::ParseBool(text), value) << text;
}

TEST(AssetPaths, PutTheNameWhereItsFolderNeedsIt) {
    using namespace FrameworkConstant::AssetPath;
    // A UI prefab lies in a folder of its own name, so the name appears twice.
    EXPECT_EQ(GetUI("Shop"), "Assets/Res/AssetBundle/FolderBundle/UI/Shop/Shop.prefab");
    EXPECT_EQ(GetImageSprite("icons", "coin"), "Assets/Res/AssetBundle/FolderBundle/Sprite/icons/coin.png");
}

using Logging = RunFixture;

// Fatal must not throw here either, since an exception would fail the test.
TEST_F(Logging, IsSilentUntilEnabled) {
    Log::Error("lost");
    Log::Fatal("lost");
    EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(Logging, WritesWhatTheFilterLetsThrough) {
    // Writes a line of its own, "EnableLog", which gets out although the filter is set to errors.
    Log::EnableLog(LogFilter::logError);
    // Just one of these four lines gets through, and it arrives as an Assert.
    for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Screen})
        Log::Write(level, "line");
    // Without arguments the text is not treated as a format, so braces that Format would refuse
    // are kept.
    Log::Error("{not a format}");
    Log::Error("{0} of {1}", 1, 2);
    // Fatal throws its formatted text and adds no Error line, as the two entries expected below
    // show.
    EXPECT_EQ(ErrorOf([] { Log::Fatal("end {0}", 3); }), "end 3");

    EXPECT_THAT(console.Take(LogType::Log), ElementsAre("EnableLog"));
    EXPECT_THAT(console.Take(LogType::Assert), ElementsAre("line"));
    EXPECT_THAT(console.Take(LogType::Error), ElementsAre("{not a format}", "1 of 2"));

    // With this filter Fatal neither writes nor throws.
    Log::SetCurrentLogFilter(LogFilter::logNone);
    Log::Fatal("quiet");
    EXPECT_THAT(console.Lines(), IsEmpty());

    Log::SetCurrentLogFilter(LogFilter::logDebug);
    // The G level wraps the text in a colour tag and ends up as an ordinary Log line.
    Log::Write(LogLevel::DebugG, "go");
    EXPECT_THAT(console.Take(LogType::Log), ElementsAre("<color=green>go</color>"));
}

} // namespace
} // namespace sorrelwick::test
