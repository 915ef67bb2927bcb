#include "net/ReconnectNotice.h"

#include "kernel/timer/ITimerManager.h"
#include "net/INetHost.h"

#include <algorithm>

namespace sorrelwick {
namespace {

constexpr float DelayStep = 3;
constexpr float LongestDelay = 6;

} // namespace

void ReconnectNotice::Ask(const Action& retry, const Action& onShown) {
    const auto show = [=, this] {
        INetHost::Current().ShowNotice({"提示", "当前网络不佳，请检查网络后再连接", "重新连接"},
                                       {this, [this, retry] { Reconnect(retry); }});
        onShown();
    };
    if (m_delay > 0)
        FrameworkBoot::Timer().Post2Scale({this, show}, m_delay);
    else
        show();
}

void ReconnectNotice::Reconnect(const Action& retry) {
    m_delay = std::min(m_delay + DelayStep, LongestDelay);
    retry();
    INetHost::Current().FloatText("重新连接中...");
}

} // namespace sorrelwick
