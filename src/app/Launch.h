#pragma once

namespace sorrelwick {

/// Makes the game's modules, records and windows known to the run.
void RegisterGameTypes();

/// Loads the scene that holds the start-up object. Throws when it is missing.
void LoadFirstScene();

/// Starts the game in the current application, whose display and stand-ins are in place.
inline void LaunchGame() {
    RegisterGameTypes();
    LoadFirstScene();
}

} // namespace sorrelwick
