/*
 * Gives the window its title and makes the close button and the back key hide the web page before
 * the window closes.
 */
#include "services/web/WebBroserWindow.h"

#include "net/HTTPNetMgr.h"
#include "services/web/H5Mgr.h"

namespace sorrelwick {

void WebBroserWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    SetText("Txt_title", OpenParam<std::string>(0, {}));
    AddOnClickListener("Btn_close", {this, &WebBroserWindow::OnCloseBtnClick});
}

void WebBroserWindow::OnCloseBtnClick() {
    // Without this check, a repeated close could hide a page that was opened in the meantime.
    if (!IsOpen())
        return;
    H5Mgr::Instance()->CloseUrlInternal();
    Close();
}

bool WebBroserWindow::OnEscapeActive() {
    OnCloseBtnClick();
    return true;
}

void WebBroserWindow::ShareGame() {
    H5Mgr::Instance()->TempHide();
}

void WebBroserWindow::OnChangeName() {
    HTTPNetMgr::Instance()->SendGameRankUserRequest();
}

} // namespace sorrelwick
