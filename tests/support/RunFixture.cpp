#include "support/RunFixture.h"

#include <cmath>

namespace sorrelwick::test {
namespace {

int FramesIn(double seconds) {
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
    StartRun();
}

RunFixture::~RunFixture() = default;

void RunFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        BeforeFrame();
        m_clock->Advance(FrameSeconds);
        m_application->Step();
    }
}

void RunFixture::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool RunFixture::WaitUntil(const Delegate<bool()>& condition, double seconds) {
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

void RunFixture::Restart() {
    const std::int64_t now = m_clock->UtcMilliseconds();
    m_application.reset();
    StartRun();
    m_clock->SetUtcMilliseconds(now);
    OnRunStarted();
}

void RunFixture::StartRun() {
    auto clock = std::make_unique<SteppedClock>();
    m_clock = clock.get();
    m_application = std::make_unique<Application>(std::move(clock));
}

} // namespace sorrelwick::test
