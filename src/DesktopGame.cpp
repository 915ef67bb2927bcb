/*
 * Brings up the desktop services one after another and launches the game last, so a failure on the
 * way prevents the launch.
 */
#include "DesktopGame.h"

#include "app/Launch.h"
#include "platform/audio/AudioOutput.h"
#include "platform/storage/Settings.h"
#include "standins/Standins.h"

namespace sorrelwick {

void StartDesktopGame(const WindowOptions& window) {
    Settings::Load();
    OpenWindowDisplay(window);
    AudioOutput::OpenSpeakers();
    standins::InstallStandins();
    LaunchGame();
}

} // namespace sorrelwick
