/*
 * Tests how the deck picks the next question and mixes its answers, on small tables made up in
 * memory. JumpTo sets the starting question, StepTo moves on to a number, and Current gives the
 * row, whose id tells where it stood. Both numbers count from 1.
 */
#include "game/QuestionDeck.h"

#include "platform/core/Random.h"
#include "resources/gametables/GameTables.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Deck : public RunFixture {
protected:
    // A fixed seed gives the same picks in each run, so a failure can be repeated.
    Deck() { Random::Seed(1); }

    /// Each row's id is its index.
    static QuestionDeck Of(int size) {
        std::vector<QuestionDeck::Row> rows;
        for (int index = 0; index < size; ++index) {
            auto row = std::make_shared<QuestionTableConfig>();
            row->Id = index;
            rows.push_back(std::move(row));
        }
        return QuestionDeck(std::move(rows));
    }
};

TEST_F(Deck, PastTheTablesEndAnyRowMayFollowButTheNearOnes) {
    std::set<int> picks;
    for (int attempt = 0; attempt < 200; ++attempt) {
        QuestionDeck deck = Of(15);
        deck.JumpTo(8);
        deck.StepTo(14);
        ASSERT_EQ(deck.Current()->Id, 13);

        deck.StepTo(15);
        const int pick = deck.Current()->Id;
        picks.insert(pick);
        deck.StepTo(16);
        ASSERT_GE(std::abs(deck.Current()->Id - pick), QuestionDeck::PickDistance);
    }
    // Question 8 is index 7, and the distance is measured from there: 3 to 11 are nearer than five
    // and drop out. Index 13, shown just before, may come again.
    EXPECT_THAT(picks, ElementsAre(0, 1, 2, 12, 13, 14));
}

TEST_F(Deck, SmallTablesAndBadNumbersStillGiveAQuestion) {
    // Where no row is far enough, the farthest is expected: with six rows from index 4 that is 0,
    // with three from index 0 it is 2. An empty table still gives a row, with id 0, and numbers
    // below 1 lead to the first row.
    const struct {
        int size, start, next, row;
    } cases[] = {{9, 5, 9, 8}, {6, 5, 6, 0},  {3, 1, 7, 2},   {1, 1, 2, 0},
                 {0, 1, 2, 0}, {20, 3, 0, 0}, {20, -7, -6, 0}};
    for (const auto& [size, start, next, row] : cases) {
        QuestionDeck deck = Of(size);
        deck.JumpTo(start);
        deck.StepTo(next);
        EXPECT_EQ(deck.Current()->Id, row) << size << " rows, from " << start << " to " << next;
    }
}

TEST_F(Deck, OffersEveryAnswerThatIsNotEmptyAndTheRightOneInAnyPlace) {
    auto row = std::make_shared<QuestionTableConfig>();
    row->RightAnswer = "对";
    row->WrongAnswer1 = "甲";
    // The second wrong answer stays empty, so the gap in the middle must close without leaving a
    // blank answer.
    row->WrongAnswer3 = "丙";
    const QuestionDeck deck({row});

    std::set<std::ptrdiff_t> places;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto answers = deck.ShuffledAnswers();
        ASSERT_THAT(answers, UnorderedElementsAre("对", "甲", "丙"));
        places.insert(std::find(answers.begin(), answers.end(), "对") - answers.begin());
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2));
}

} // namespace
} // namespace sorrelwick::test
