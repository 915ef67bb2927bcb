/*
 * Hands the typed name and identity number to CashMgr, which checks them and posts the request.
 */
#include "economy/binding/GetMoneyBindIDWindow.h"

#include "economy/CashMgr.h"
#include "platform/widgets/InputField.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {

void GetMoneyBindIDWindow::RegisterEvents() {
    AddOnClickListener("Btn_Check", {this, &GetMoneyBindIDWindow::On_Btn_Check_Clicked});
}

void GetMoneyBindIDWindow::On_Btn_Check_Clicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 5);
    CashMgr::Instance().OnClickBindIDCard(GetInputField("Input_Name").GetText(),
                                          GetInputField("Input_ID").GetText(),
                                          {this, &GetMoneyBindIDWindow::OnBindSuccess});
}

// Reached only through the success action, so an entry turned away by the checks leaves the window
// open for another try.
void GetMoneyBindIDWindow::OnBindSuccess() {
    FloatMessage::Show("身份证绑定成功");
    CloseSelfWinodw();
}

} // namespace sorrelwick
