#pragma once

#include "kernel/log/Log.h"
#include "kernel/module/FrameworkBoot.h"
#include "kernel/singleton/UniUpdater.h"
#include "platform/loop/FrameTime.h"
#include "support/RunFixture.h"

namespace sorrelwick::test {

/// A run in which the kernel is driven as the game's start-up object would drive it: errors are logged, the
/// modules and the relay tick with every frame, and the modules shut down on quit.
class KernelFixture : public RunFixture {
protected:
    void OnRunStarted() override {
        RunFixture::OnRunStarted();
        Log::EnableLog(LogFilter::logError);
        App().On(Phase::Update) += &Tick;
        App().quitting += &FrameworkBoot::Shutdown;
    }

private:
    static void Tick() {
        FrameworkBoot::Update(FrameTime::Delta(), FrameTime::UnscaledDelta());
        UniUpdater::Instance().Update(FrameTime::Delta(), FrameTime::UnscaledDelta());
    }
};

/// The message of the `Error` that a call throws, or "(no error)".
template <class Error = std::exception, class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace sorrelwick::test
