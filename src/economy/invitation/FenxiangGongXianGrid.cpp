/*
 * Binds an invited friend's data to a list cell that gets reused for other friends. The template's
 * own portrait is kept once at the start, and each update goes back to it before a new download
 * begins, so the previous friend's picture doesn't linger.
 */
#include "economy/invitation/FenxiangGongXianGrid.h"

#include "economy/CashMgr.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace sorrelwick {

void FenxiangGongXianGridCell::Configure(const Properties& properties) {
    properties.Require("name", m_name);
    properties.Require("avatar", m_avatar);
}

void FenxiangGongXianGridCell::Initialize() {
    m_defaultAvatar = m_avatar->GetSprite();
}

void FenxiangGongXianGridCell::UpdateContent(const FenxiangGongXianItemData& item) {
    m_name->SetText(item.name);
    Object().RequireComponent<Image>().SetSprite(item.spr);

    // The portrait of the friend shown before may still be on its way.
    Routines::Stop(m_download);
    m_avatar->SetSprite(m_defaultAvatar);
    m_download = Routines::Start(*this, CashMgr::Instance().LoadImage_Sprite(item.avatar, {}, m_avatar));
}

} // namespace sorrelwick
