#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// The quiz's rows of the custom-string table. The first four are formats with one argument.
enum class GameText {
    QuestionNum,
    RightTotal,
    Streak,
    StreakBonus,
    CashOutTab,
    TasksTab,
    AnswerTab,
    LostTitle,
    LostComfort,
    KeepStreak,
    RestartStreak,
    CaughtUp = 13
};

/// These throw when the table has no such row.
std::string TextOf(GameText text);
std::string TextOf(GameText format, std::string_view argument);

} // namespace sorrelwick
