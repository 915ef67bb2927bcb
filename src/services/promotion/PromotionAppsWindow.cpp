#include "services/promotion/PromotionAppsWindow.h"

#include "platform/template/Properties.h"
#include "services/promotion/PromotionAppsWindowCell.h"

namespace sorrelwick {

void PromotionAppsWindow::Configure(const Properties& properties) {
    UIWindowBase::Configure(properties);
    properties.Read("scrollView", m_scrollView);
}

void PromotionAppsWindow::OnOpen() {
    m_scrollView->UpdateContents(
        PromotionMgr::Instance().PromotionAppsInfo().value_or(std::vector<PromotionApp>()));
    AddOnClickListener("Btn_close", {this, &PromotionAppsWindow::Close});
}

} // namespace sorrelwick
