/*
 * Checks the shipped content itself rather than code: the question table, the sounds and the
 * music. Questions are read from their source table, while the audio is taken from the packed
 * bundles and decoded, so its limits apply to what a player hears.
 */
#include "pack/Unpack.h"
#include "platform/core/Utf8.h"
#include "sound/Synthesiser.h"
#include "table/Table.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

namespace sorrelwick::test {
namespace {

pack::FileMap ShippedBundle(const std::string& name) {
    return ReadZip(std::filesystem::path(ASSETS_FOLDER) / "Bundles" / name);
}

// Gives the largest distance from zero, so -0.5 and 0.3 give 0.5. It needs at least one sample.
float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

TEST(ShippedContent, EveryQuestionIsDistinctAndFitsItsButtons) {
    const pack::Table table(pack::SourceFile::Read(CONTENT_FOLDER, "tables/Question.csv"));
    std::set<std::string> asked;
    std::map<std::string, int> countByType;
    for (const pack::CsvRow& row : table.Rows()) {
        SCOPED_TRACE(table.Cell(row, "QuestionDesc"));
        ++countByType[table.Cell(row, "QuestionType")];
        // The same wording may appear again with a different asset; the pair has to be unique.
        EXPECT_TRUE(asked.insert(table.Cell(row, "QuestionDesc") + table.Cell(row, "AssetPath")).second);
        // Counts characters and not bytes, as a Chinese character takes three bytes in UTF-8.
        EXPECT_LE(utf8::Length(table.Cell(row, "QuestionDesc")), 26u);
        EXPECT_NE(table.Cell(row, "RightAnswer"), "");
        EXPECT_NE(table.Cell(row, "WrongAnswer1"), "");

        // The quiz tells the right answer by its text.
        std::set<std::string> answers;
        for (const char* column : {"RightAnswer", "WrongAnswer1", "WrongAnswer2", "WrongAnswer3"}) {
            const std::string& answer = table.Cell(row, column);
            // The last two wrong answers may be empty, but two equal texts would make the right
            // one ambiguous.
            EXPECT_TRUE(answer.empty() || answers.insert(answer).second) << answer;
            EXPECT_LE(utf8::Length(answer), 10u) << answer;
        }
    }
    using testing::Ge, testing::Pair;
    EXPECT_GE(table.Rows().size(), 200u);
    EXPECT_THAT(countByType, testing::ElementsAre(Pair("0", Ge(100)), Pair("1", Ge(30)), Pair("2", Ge(10))));
}

TEST(ShippedContent, SoundsAreAudibleAndNeitherClipNorClick) {
    pack::FileMap sounds = ShippedBundle("sounds.bundle");
    // Counted before the merge, as the number is for the first bundle alone.
    EXPECT_EQ(sounds.size(), 14u);
    sounds.merge(ShippedBundle("sounds_answer.bundle"));
    for (const auto& [path, bytes] : sounds) {
        SCOPED_TRACE(path);
        const std::vector<float> samples = DecodeOgg(bytes);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f)));
        // A sound that starts or stops away from zero clicks, so both ends must be nearly silent.
        EXPECT_LT(Peak(std::span(samples).first(4)), 0.02f);
        EXPECT_LT(Peak(std::span(samples).last(32)), 0.002f);
    }
}

TEST(ShippedContent, TheMusicLoopsWithoutAGapOrAClick) {
    const pack::FileMap music = ShippedBundle("music.bundle");
    ASSERT_EQ(music.size(), 1u);
    const std::vector<float> samples = DecodeOgg(music.begin()->second);
    EXPECT_LT(Peak(samples), 0.9f);

    // The last twentieth of a second, taken as a sample of how the music moves near its end.
    const auto ending = std::span(samples).last(pack::SampleRate / 20);
    std::vector<float> steps(ending.size());
    std::adjacent_difference(ending.begin(), ending.end(), steps.begin());
    // Silence at the end would be heard as a gap at each repeat.
    EXPECT_GT(Peak(ending), 0.02f);
    // The jump from the last sample back to the first may be at most half as large again as the
    // largest step in the ending: with steps up to 0.04 it must stay below 0.06. The first element
    // of steps is skipped because adjacent_difference puts a plain sample there, not a difference.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 1.5f * Peak(std::span(steps).subspan(1)));
}

} // namespace
} // namespace sorrelwick::test
