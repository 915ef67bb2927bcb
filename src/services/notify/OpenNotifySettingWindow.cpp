#include "services/notify/OpenNotifySettingWindow.h"

#include "platform/native/NativeObject.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {

void OpenNotifySettingWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    AddOnClickListener("Btn_Close", {this, &OpenNotifySettingWindow::Close});
    AddOnClickListener("Btn_GoSetting", {this, &OpenNotifySettingWindow::GoToSettings});
}

void OpenNotifySettingWindow::GoToSettings() {
    Close();
    SDKTools::Instance().AndroidSystemTool().Call("OpenNotify");
}

} // namespace sorrelwick
