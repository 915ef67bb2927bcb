#pragma once

#include "support/Player.h"

#include <string>

namespace sorrelwick::test {

/// A player who knows this game, and so has steps of several taps.
class GamePlayer : public Player {
public:
    using Player::Player;

    /// Waits through start-up, and agrees to the privacy terms if asked, until the game's own procedures have
    /// been started.
    void PassStartGate();

    /// The text of the message box on screen; empty when there is none.
    static std::string ReadMessageBox();
    /// Waits for a message box, and presses its first button or its second.
    void AnswerMessageBox(bool isOk);

    /// A data record as it stands now: a bool, an int, a float or a string. A missing one throws.
    template <class T>
    static T Saved(std::string_view key);
};

} // namespace sorrelwick::test
