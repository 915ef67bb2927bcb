#pragma once

#include "platform/core/Console.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorrelwick::test {

/// Keeps what is written to the console while it exists. An exception that reached an error boundary fails
/// the test, unless the test has taken its line.
class ConsoleRecord : public Trackable {
public:
    ConsoleRecord();
    ~ConsoleRecord();

    /// Removes the lines of one type, and returns their texts.
    std::vector<std::string> Take(LogType type);
    const std::vector<ConsoleLine>& Lines() const { return m_lines; }

private:
    void OnLine(const ConsoleLine& line) { m_lines.push_back(line); }

    std::vector<ConsoleLine> m_lines;
};

/// A running application on a clock that the test steps, with no display. Its folders are temporary: the
/// player's starts empty, and the packaged one holds only the game's `settings.json`.
class RunFixture : public ::testing::Test, public Trackable {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    /// Runs frames, each one `FrameSeconds` after the last.
    void Step(int frames = 1);
    /// Runs frames for at least that long.
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const Delegate<bool()>& condition, double seconds = 10);

    /// Quits and starts a new run. The wall clock goes on, and so does whatever is on disk.
    void Restart();

    Application& App() { return *m_application; }
    SteppedClock& Clock() { return *m_clock; }

    /// The writable folder.
    std::string DataFolder() const { return m_folder / "data"; }
    /// Puts a file into the temporary packaged folder: `WritePackaged("Resources/AppConfig.asset", json)`.
    void WritePackaged(std::string_view path, std::string_view bytes);
    /// Takes another packaged folder, also for later runs. Call it before anything has read the settings.
    void UsePackagedFolder(std::string path);

    /// What would have gone to the browser in this run.
    const std::vector<std::string>& OpenedAddresses() const;

    ConsoleRecord console;
    /// The clock waits while a request is in flight, so its reply comes with the next frame. A test that
    /// wants a time-out or a transfer in progress switches this off.
    bool clockWaitsForReplies = true;

protected:
    RunFixture();
    ~RunFixture() override;

    void SetUp() override { OnRunStarted(); }
    /// Ends the run while the derived fixture's members still exist.
    void TearDown() override { m_application.reset(); }

    /// Installs what a run needs, at set-up and after each `Restart`. An override calls its base first.
    virtual void OnRunStarted() {}
    /// Called before the clock moves on to a frame.
    virtual void BeforeFrame() {}

private:
    void StartRun();

    TempFolder m_folder;
    std::string m_packagedFolder = m_folder / "assets";
    SteppedClock* m_clock = nullptr;
    std::unique_ptr<Application> m_application;
};

} // namespace sorrelwick::test
