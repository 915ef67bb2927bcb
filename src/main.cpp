/*
 * Sets up the application on the system clock, starts the game and runs it; a std::exception that
 * escapes is printed and becomes the failure code.
 */
#include "DesktopGame.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    using namespace sorrelwick;
    try {
        Application application(std::make_unique<SystemClock>());
        StartDesktopGame({.title = "灯谜答题 Sorrelwick"});
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorrelwick: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
