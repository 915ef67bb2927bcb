/*
 * Holds the question rows and the index of the current one. Numbers below the row count follow the
 * table, and higher ones draw at random. A draw measures its distance from `m_lastPick`, which
 * jumps and draws set but steps in table order leave alone.
 */
#include "game/QuestionDeck.h"

#include "platform/core/Random.h"
#include "resources/gametables/GameTables.h"

#include <algorithm>

namespace sorrelwick {

QuestionDeck::QuestionDeck(std::vector<Row> rows) : m_rows(std::move(rows)) {
    // `Current` indexes `m_rows` without a check, so there has to be at least one row.
    if (m_rows.empty())
        m_rows.push_back(std::make_shared<QuestionTableConfig>());
}

std::vector<std::string> QuestionDeck::ShuffledAnswers() const {
    const QuestionTableConfig& row = *Current();
    std::vector answers{row.RightAnswer};
    for (const std::string* wrong : {&row.WrongAnswer1, &row.WrongAnswer2, &row.WrongAnswer3})
        if (!wrong->empty())
            answers.push_back(*wrong);

    const int count = static_cast<int>(answers.size());
    for (std::string& answer : answers)
        answer.swap(answers[static_cast<std::size_t>(Random::Range(0, count))]);
    return answers;
}

void QuestionDeck::StepTo(int number) {
    if (number < Count())
        m_currentIndex = std::max(number, 1) - 1;
    else
        m_currentIndex = m_lastPick = PickAtRandom();
}

void QuestionDeck::JumpTo(int number) {
    StepTo(number);
    m_lastPick = m_currentIndex;
}

// Draws once over the allowed rows laid end to end. With 20 rows and a last pick of 7, rows 0 to 2
// and 12 to 19 are allowed: a draw of 2 gives row 2, and a draw of 3 gives 7 + 5 + 0 = 12.
int QuestionDeck::PickAtRandom() const {
    const int lastRow = Count() - 1;
    const int allowedBefore = std::max(0, m_lastPick - PickDistance + 1);
    const int allowedAfter = std::max(0, lastRow - m_lastPick - PickDistance + 1);
    // Four rows leave none at that distance: from row 2 it goes to row 0, from row 1 to row 3.
    if (allowedBefore + allowedAfter == 0)
        return m_lastPick > lastRow - m_lastPick ? 0 : lastRow;

    const int draw = Random::Range(0, allowedBefore + allowedAfter);
    return draw < allowedBefore ? draw : m_lastPick + PickDistance + (draw - allowedBefore);
}

} // namespace sorrelwick
