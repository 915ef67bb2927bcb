/*
 * Runs the built game, and the script that pairs it with a server, as child processes, and judges
 * them by exit status, output and saved files. Start() spawns a command with its data folder and
 * output inside a temporary folder, Eventually() polls until the child has reached a certain
 * point, and ExitStatus() waits for its end. A test may Start() again in the same folder after
 * ExitStatus() has collected the previous child.
 */
#include "platform/storage/Files.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace sorrelwick::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The real program, and the script around it, as child processes with a data folder of their own.
class Program : public ::testing::Test {
protected:
    void Start(const std::string& command) {
        // The exec replaces the shell, so the child's process id is that of the command and a
        // signal sent to it is not caught by a shell in between. The redirection empties the
        // output file at each start.
        std::string line =
            fmt::format("export XDG_DATA_HOME='{0}' ALSOFT_DRIVERS=null; exec {1} >'{0}/output' 2>&1",
                        folder.Path(), command);
        std::string shell = "/bin/sh", option = "-c";
        char* arguments[] = {shell.data(), option.data(), line.data(), nullptr};
        // A test run in the background ignores SIGINT, and a shell that inherits that cannot trap it.
        std::signal(SIGINT, SIG_DFL);
        ASSERT_EQ(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ), 0);
    }

    /// -1 when a signal killed it.
    int ExitStatus() const {
        int status = 0;
        // Blocks until the child ends and reaps it, so it can be called once per Start().
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    template <class Condition>
    static bool Eventually(Condition holds) {
        // 6000 tries of 10 ms make about a minute. The condition is asked once more after the
        // loop, so it must bear being called again after it has held.
        for (int triesLeft = 6000; triesLeft > 0 && !holds(); --triesLeft)
            usleep(10'000);
        return holds();
    }

    std::string Output() const { return Files::ReadIfExists(folder / "output").value_or(""); }

    std::size_t SavedBytes() const {
        const std::string saveFolder = folder / "sorrelwick/Cache/";
        std::size_t bytes = 0;
        for (const std::string& name : Files::List(saveFolder))
            bytes += Files::Size(saveFolder + name).value_or(0);
        return bytes;
    }

    void WriteScript(const std::string& name, const std::string& body) const {
        Files::WriteAtomically(folder / name, "#!/bin/sh\n" + body);
        chmod((folder / name).c_str(), 0755);
    }

    TempFolder folder;
    pid_t child = 0;
};

TEST_F(Program, WhatStopsTheStartIsOneClearLine) {
    struct Case {
        const char *videoDriver, *settings, *reason;
    };
    for (const Case& bad : {Case{"x11", "{}", "display"},
                            {"dummy", R"({"appKey": )", "settings.json"},
                            {"dummy", R"({"startUp": {"frameRate": "fast"}})", "frameRate"}}) {
        Files::WriteAtomically(folder / "sorrelwick/settings.json", bad.settings);
        Start(fmt::format("env -u DISPLAY SDL_VIDEODRIVER={} '{}'", bad.videoDriver, GAME_PROGRAM));
        EXPECT_EQ(ExitStatus(), 1);
        EXPECT_THAT(Output(), StartsWith("sorrelwick: "));
        EXPECT_THAT(Output(), HasSubstr(bad.reason));
        // The first newline must also be the last character. Without a newline, find() gives npos,
        // and npos + 1 wraps to 0, which does not equal the size of a non-empty output.
        EXPECT_EQ(Output().find('\n') + 1, Output().size());
    }
}

TEST_F(Program, ASignalSavesFirstAndExitsWithZero) {
    server::LocalServer server(
        {.assets = SORRELWICK_ASSETS_DIR, .data = folder / "server", .recordRequests = true});
    // Held at the version check, nothing else has had a reason to save.
    server.Inject({.path = "versions.bundle", .delayMilliseconds = server::Fault::UntilReleased});
    Files::WriteAtomically(folder / "sorrelwick/settings.json",
                           fmt::format(R"({{"downloadUrl": "{}/download/"}})", server.Address()));

    Start(fmt::format("env SDL_VIDEODRIVER=dummy '{}'", GAME_PROGRAM));
    EXPECT_TRUE(Eventually([&] { return server.HeldReplies() == 1; }));
    // Measured while the version reply is still held back, so the growth checked below comes from
    // the save that the signal sets off.
    const std::size_t before = SavedBytes();
    kill(child, SIGTERM);
    EXPECT_EQ(ExitStatus(), 0) << Output();
    EXPECT_GT(SavedBytes(), before);
}

TEST_F(Program, TheScriptStopsTheGameFirstAndThenTheServer) {
    const auto stoppable = [](std::string_view name) {
        // The trap is set before "ready" is printed, so whoever has seen that word can send the
        // signal. The sleeps are short because a shell runs a trap only after its current command
        // has ended.
        return fmt::format(
            "trap 'echo {0} stopped >&2; exit 0' TERM; echo {0} ready; while :; do sleep 0.02; done", name);
    };
    const std::string command = fmt::format("'{}' '{}'", RUN_WITH_SERVER, folder.Path());
    WriteScript("sorrelwick-server", stoppable("server"));
    WriteScript("sorrelwick", stoppable("game"));
    Start(command);
    EXPECT_TRUE(Eventually([&] { return Output().ends_with("game ready\n"); }));
    kill(child, SIGINT);
    EXPECT_EQ(ExitStatus(), 0);
    EXPECT_EQ(Output(), "server ready\ngame ready\ngame stopped\nserver stopped\n");

    // A game that ends by itself passes its exit status on through the script, and the server is
    // still stopped.
    WriteScript("sorrelwick", "exit 3");
    Start(command);
    EXPECT_EQ(ExitStatus(), 3);
    EXPECT_EQ(Output(), "server ready\nserver stopped\n");

    // The game script would still exit with 3, so a status of 1 shows that the server's failure
    // ended the run.
    WriteScript("sorrelwick-server", "echo the port is busy >&2; exit 1");
    Start(command);
    EXPECT_EQ(ExitStatus(), 1);
    EXPECT_EQ(Output(), "the port is busy\n");
}

} // namespace
} // namespace sorrelwick::test
