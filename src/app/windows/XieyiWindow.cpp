/*
 * Makes the close button and the back key share CloseWithPage, so the web page and its title bar
 * go away together.
 */
#include "app/windows/XieyiWindow.h"

#include "services/web/H5Mgr.h"

namespace sorrelwick {

void XieyiWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    SetText("Txt_title", OpenParamAt(0).ToString());
    AddOnClickListener("Btn_close", {this, &XieyiWindow::CloseWithPage});
}

bool XieyiWindow::OnEscapeActive() {
    CloseWithPage();
    return true;
}

void XieyiWindow::CloseWithPage() {
    H5Mgr::Instance()->CloseUrlInternal();
    Close();
}

} // namespace sorrelwick
