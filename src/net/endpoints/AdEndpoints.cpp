#include "net/endpoints/Steps.h"
#include "net/records/AdRecords.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

enum AdRiskLevel { NoRisk = 0, NoRewardedAds = 100, Banned = 200 };

void ApplyAdRisk(HTTPNetMgr&, const AdReportRoot& reply) {
    if (!reply.data)
        return;
    INetHost& host = INetHost::Current();
    switch (reply.data->ad_risk_level) {
        case NoRisk: return host.UnlockForbidRewarded();
        case NoRewardedAds: return host.ForbidRewarded(NoRewardedAds);
        case Banned:
            return host.ShowNotice({"通知", "您已被封禁", "确定"}, [] { INetHost::Current().Quit(); });
    }
}

} // namespace

void HTTPNetMgr::SendAdRequestRequest(std::string_view requestId, std::string_view ecpm,
                                      const ActionOf<int>& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdRequestRoot> endpoint{{Post, "auth/ad/request", Silent}};
    const auto tellCount = [onSuccess](const Envelope& reply) {
        onSuccess(static_cast<const AdRequestRoot&>(reply).data);
    };
    m_pipeline->Send(endpoint, tellCount, onFail, {.fields = {{"id", requestId}, {"ecpm", ecpm}}});
}

void HTTPNetMgr::SendAdReportRequest(const AdReport& report, const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdReportRoot> endpoint{{Post, "auth/ad/report", Silent}, {.then = ApplyAdRisk}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"ad_master", report.adMaster},
                                 {"ad_space", report.adSpace},
                                 {"ad_type", report.adType},
                                 {"ad_status", report.adStatus},
                                 {"ecpm", report.adEcpm}}});
}

void HTTPNetMgr::SendAdRickRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<AdRickRoot> endpoint{{Get, "auth/ad/risk", Silent}, {.then = ApplyAdRisk}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendPromotionAppsListRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<PromotionAppsListRoot, HTTPMsgReceive_PromotionAppsListEventArgs> endpoint{
        {Get, "auth/game/website/list"}, {.slot = &NetData::MsgReceive_PromotionAppsList}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"game_cp_type", "0"}}});
}

} // namespace sorrelwick
