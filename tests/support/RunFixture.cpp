/*
 * Runs an application frame by frame on a clock that moves only when told to, and collects the
 * console's lines meanwhile. Waiting for a time or for a condition comes down to the one loop in
 * `Step`, which calls the hook, waits for replies, moves the clock and then runs the frame.
 * `StartRun` builds the clock, the application and the folders, both for the constructor and for
 * `Restart`. `OnRunStarted` is left out of it, since a virtual call from the constructor would not
 * reach an override; `SetUp` and `Restart` make that call.
 */
#include "support/RunFixture.h"

#include "platform/core/RunState.h"
#include "platform/http/Http.h"
#include "platform/native/AddressOpener.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <cmath>

namespace sorrelwick::test {
namespace {

constexpr double LongestReplySeconds = 30;

int FramesIn(double seconds) {
    // Rounds up, so a wait is not cut short: 0.31 s is 9.3 frames and gives 10. The small
    // subtraction keeps a quotient that rounding leaves just above 9, as 0.3 s might, from costing
    // a tenth frame.
    return static_cast<int>(std::ceil(seconds / RunFixture::FrameSeconds - 1e-6));
}

} // namespace

ConsoleRecord::ConsoleRecord() {
    Console::AddListener({this, &ConsoleRecord::OnLine});
}

ConsoleRecord::~ConsoleRecord() {
    Console::RemoveListener({this, &ConsoleRecord::OnLine});
    for (const std::string& text : Take(LogType::Exception))
        ADD_FAILURE() << "An exception reached the frame loop: " << text;
}

std::vector<std::string> ConsoleRecord::Take(LogType type) {
    std::vector<std::string> texts;
    for (const ConsoleLine& line : m_lines)
        if (line.type == type)
            texts.push_back(line.text);
    std::erase_if(m_lines, [type](const ConsoleLine& line) { return line.type == type; });
    return texts;
}

RunFixture::RunFixture() {
    // Written before the run starts, so the file is there when the settings are first read.
    WritePackaged("settings.json", Files::Read(SORRELWICK_CONTENT_DIR "/settings.json"));
    StartRun();
}

RunFixture::~RunFixture() = default;

void RunFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        BeforeFrame();
        // A false result costs one failure only. The flag then stays down, so the later frames do
        // not each wait another 30 seconds.
        if (clockWaitsForReplies && !Http::AwaitReplies(LongestReplySeconds)) {
            ADD_FAILURE() << "A request got no reply; the clock waits no longer.";
            clockWaitsForReplies = false;
        }
        // The clock moves first, so the frame already sees its own time.
        m_clock->Advance(FrameSeconds);
        m_application->Step();
    }
}

void RunFixture::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool RunFixture::WaitUntil(const Delegate<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. Zero seconds means
    // one test and no frame; 10 seconds allow 300 frames.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

void RunFixture::Restart() {
    // Read before the reset, because the application owns the clock and takes it along. The time
    // is put back before `OnRunStarted`, so overrides see the continued wall clock.
    const std::int64_t now = m_clock->UtcMilliseconds();
    m_application.reset();
    StartRun();
    m_clock->SetUtcMilliseconds(now);
    OnRunStarted();
}

// Writes below the temporary folder even after `UsePackagedFolder` has pointed the game elsewhere.
void RunFixture::WritePackaged(std::string_view path, std::string_view bytes) {
    Files::WriteAtomically(m_folder / ("assets/" + std::string(path)), bytes);
}

void RunFixture::UsePackagedFolder(std::string path) {
    m_packagedFolder = std::move(path);
    Folders::SetPackaged(m_packagedFolder);
}

const std::vector<std::string>& RunFixture::OpenedAddresses() const {
    // Throws `std::bad_cast` if a test has installed another kind of opener. The list belongs to
    // this run's opener, which `StartRun` replaces.
    return dynamic_cast<RecordingAddressOpener&>(RunState::Get<IAddressOpener>()).opened;
}

void RunFixture::StartRun() {
    auto clock = std::make_unique<SteppedClock>();
    // Taken before the ownership moves into the application; it is valid only as long as that
    // application lives.
    m_clock = clock.get();
    m_application = std::make_unique<Application>(std::move(clock));
    Folders::SetPackaged(m_packagedFolder);
    Folders::SetWritable(DataFolder());
    RunState::Install<IAddressOpener>(std::make_unique<RecordingAddressOpener>());
}

} // namespace sorrelwick::test
