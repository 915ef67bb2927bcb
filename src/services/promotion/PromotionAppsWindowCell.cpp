#include "services/promotion/PromotionAppsWindowCell.h"

#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/web/H5Mgr.h"

namespace sorrelwick {

void PromotionAppsWindowCell::Configure(const Properties& properties) {
    properties.Read("icon", m_icon);
    properties.Read("gameName", m_gameName);
    properties.Read("description", m_description);
    properties.Read("download", m_download);
}

void PromotionAppsWindowCell::Initialize() {
    m_defaultIcon = m_icon->GetSprite();
    m_download->clicked += {this, &PromotionAppsWindowCell::OnDownloadClicked};
}

void PromotionAppsWindowCell::UpdateContent(const PromotionApp& app) {
    m_app = app;
    m_gameName->SetText(app.appName);
    m_description->SetText(app.descriptionString);

    Routines::Stop(m_iconLoad);
    m_icon->SetSprite(m_defaultIcon);
    m_iconLoad = Routines::Start(*this, CashMgr::Instance().LoadImage_Sprite(app.iconAddress, {}, m_icon));
}

void PromotionAppsWindowCell::OnDownloadClicked() {
    H5Mgr::Instance()->OpenUrlExternal(m_app.downloadAddress);
    AppBoot::DataAnalyze().CustomEventCount("game_click_othergame", m_app.appName);
}

} // namespace sorrelwick
