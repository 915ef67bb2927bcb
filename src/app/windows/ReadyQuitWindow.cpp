/*
 * Lets a timer or a tap on the background close the window, while the back key asks for shutdown
 * through ShutDownAppEventArgs.
 */
#include "app/windows/ReadyQuitWindow.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "kernel/event/IEventManager.h"
#include "kernel/timer/ITimerManager.h"

namespace sorrelwick {

void ReadyQuitWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    m_timerId = AppBoot::Timer().Post2Real({this, &ReadyQuitWindow::Close}, 2);
    AddOnClickListener("Btn_bg", {this, &ReadyQuitWindow::Close});
}

void ReadyQuitWindow::OnClose() {
    // The tap may close the window first, and the timer must not call Close on it afterwards.
    AppBoot::Timer().Cancel(m_timerId);
}

bool ReadyQuitWindow::OnEscapeActive() {
    AppBoot::Event().Fire<ShutDownAppEventArgs>();
    return true;
}

} // namespace sorrelwick
