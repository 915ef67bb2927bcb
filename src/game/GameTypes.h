#pragma once

namespace sorrelwick {

/// Makes the windows of the quiz, the login and the minors' rules, and the game's record, known to the run.
void RegisterGameTypes();

} // namespace sorrelwick
