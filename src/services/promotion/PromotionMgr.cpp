#include "services/promotion/PromotionMgr.h"

#include "app/AppBoot.h"
#include "kernel/event/IEventManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "net/records/AdRecords.h"

namespace sorrelwick {

void PromotionMgr::OnSingletonInit() {
    AppBoot::Event().Subscribe<HTTPMsgReceive_PromotionAppsListEventArgs>({this, &PromotionMgr::OnReply});
}

void PromotionMgr::TryGetPromotionAppsInfo(const Action& onSuccess) {
    if (m_apps) {
        onSuccess();
        return;
    }
    // The reply's event is queued, and would come too late for a window that `onSuccess` opens.
    const auto keepAndGoOn = [this, onSuccess] {
        CopyStoredReply();
        onSuccess();
    };
    HTTPNetMgr::Instance()->SendPromotionAppsListRequest({this, keepAndGoOn});
}

void PromotionMgr::OnReply(const HTTPMsgReceive_PromotionAppsListEventArgs& reply) {
    if (reply.isSuccess)
        CopyStoredReply();
    else
        m_apps.reset();
}

void PromotionMgr::CopyStoredReply() {
    m_apps.emplace();
    if (const auto* entries = NetData::Instance().MsgReceive_PromotionAppsList.Data())
        for (const PromotionAppsListData& entry : *entries)
            m_apps->push_back({entry.game_name, entry.icon, entry.each_push_desc, entry.download_h5_url,
                               entry.android_address});
}

} // namespace sorrelwick
