#pragma once

namespace sorrelwick {

/// Starts the game in the current application, whose display and stand-ins are in place: it makes the game's
/// modules, records and windows known, and loads the first scene.
void LaunchGame();

/// Loads the scene that holds the start-up object. Throws when that cannot be made.
void LoadFirstScene();

} // namespace sorrelwick
