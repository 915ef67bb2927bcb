#include "app/Launch.h"
#include "platform/audio/AudioOutput.h"
#include "platform/display/WindowDisplay.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Settings.h"
#include "standins/Standins.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    using namespace sorrelwick;
    try {
        Application application(std::make_unique<SystemClock>());
        Settings::Load();
        OpenWindowDisplay({.title = "灯谜答题 Sorrelwick"});
        AudioOutput::OpenSpeakers();
        standins::InstallStandins();
        LaunchGame();
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorrelwick: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
