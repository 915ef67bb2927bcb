#pragma once

#include "support/game/AdViewer.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {

/// A journey through the login and the quiz.
class QuizJourney : public Journey {
public:
    /// Sets a remote switch, for the next time that the game asks.
    void Switch(std::string_view item, int value);
    /// Plays up to the first question, with no login and no half-screen ads in the way.
    void Start(bool hasRewards);

    /// Puts that question on screen.
    void GoToQuestion(int number);
    /// A label's text without its colours.
    static std::string Plain(std::string_view path);
    /// The ids of this run's analytics events that start so, in order.
    static std::vector<std::string> Events(std::string_view prefix);

    AdViewer ads{player};
};

} // namespace sorrelwick::test
