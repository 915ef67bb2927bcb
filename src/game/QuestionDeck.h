#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sorrelwick {

struct QuestionTableConfig;

/// The order of the questions: that of the table up to its last row, and from there on at random, each pick
/// some rows away from the one before.
class QuestionDeck {
public:
    using Row = std::shared_ptr<const QuestionTableConfig>;

    /// In rows. A table too small for it gives the farthest row instead.
    static constexpr int PickDistance = 5;

    /// Without rows it holds one blank question.
    explicit QuestionDeck(std::vector<Row> rows = {});

    const Row& Current() const { return m_rows[static_cast<std::size_t>(m_currentIndex)]; }
    /// The answers to the current question that are not empty, in a new order at each call.
    std::vector<std::string> ShuffledAnswers() const;

    /// Goes to a question by its number, counted from 1.
    void StepTo(int number);
    /// The same for a start or a leap, which the next random pick keeps its distance from.
    void JumpTo(int number);

private:
    int Count() const { return static_cast<int>(m_rows.size()); }
    int PickAtRandom() const;

    std::vector<Row> m_rows;
    int m_currentIndex = 0;
    int m_lastPick = 0;
};

} // namespace sorrelwick
