/*
 * Checks a typed name and identity number before posting them, and opens the identity window for
 * the main window.
 */
#include "economy/CashMgr.h"
#include "game/minors/YoungAgeLimitBindIDCardWindow.h"
#include "net/HTTPNetMgr.h"
#include "platform/core/Utf8.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void CashMgr::OnClickBindIDCard(std::string_view name, std::string_view id, const Action& onSuccess) {
    // Counted in UTF-16 units, not bytes: six full-width digits fill 18 bytes of UTF-8 but count
    // as 6, and are turned away.
    constexpr std::size_t IdLength = 18;
    if (name.empty() || id.empty())
        FloatMessage::Show(Constant::CashString::NotWords);
    else if (utf8::Utf16Length(id) != IdLength)
        FloatMessage::Show(Constant::CashString::NotWorked);
    else
        HTTPNetMgr::Instance()->SendTask_YoungAgeLimit_PostRequest(onSuccess, {}, name, id);
}

void CashMgr::OnClickBindID_MainWindow() {
    UIManager::OpenUIWindow<YoungAgeLimitBindIDCardWindow>({true});
}

} // namespace sorrelwick
