#include "net/endpoints/Steps.h"
#include "net/records/WithdrawRecords.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

constexpr Route ProductsRoute{Get, "auth/withdraw/products"};
constexpr Route CouponProductsRoute{Get, "auth/redpacket/coupon/withdraw/products"};

/// The wallet's name on the wire. A type that is neither wallet repeats the last choice.
std::string_view ChooseWallet(std::string_view& last, ProductType type,
                              std::string_view wechatName = "wxpay") {
    if (type == ProductType::wechat)
        last = wechatName;
    else if (type == ProductType::alipay)
        last = "alipay";
    return last;
}

constexpr auto AnnounceList = [](HTTPNetMgr&, const auto&) { AnnounceUserData(); };

void RefreshAfterOrder(HTTPNetMgr& net, const WithdrawOrderRoot&) {
    Later(net, 0.1f, [&net] { net.SendWithdrawProductsRequest(); });
    net.DelayRefreshUserInfoDataFromNet(0.2f);
}

} // namespace

void HTTPNetMgr::SendWithdrawProductsRequest(const Action& onSuccess, const Action& onFail,
                                             ProductType productType) {
    static constexpr Endpoint<WithdrawProductsRoot, HTTPMsgReceive_WithdrawProductsEventArgs> endpoint{
        ProductsRoute,
        {.slot = &NetData::MsgReceive_WithdrawProducts,
         .then = [](HTTPNetMgr& net, const auto&) { net.SendUserInfoRequest(); }}};
    const auto wallet = ChooseWallet(m_wallets.products, productType, "wxpay_without_idcard");
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"product_type", wallet}}});
}

void HTTPNetMgr::SendWithdrawProductAlipayRequest(const Action& onSuccess, const Action& onFail,
                                                  ProductType productType) {
    static constexpr Endpoint<WithdrawProductsRoot, HTTPMsgReceive_WithdrawProductsAlipayEventArgs> endpoint{
        ProductsRoute, {.slot = &NetData::MsgReceive_WithdrawProductsAlipay, .then = AnnounceList}};
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"product_type", ChooseWallet(m_wallets.productsAlipay, productType)}}});
}

void HTTPNetMgr::SendCouponWithdrawProductsRequest(const Action& onSuccess, const Action& onFail,
                                                   ProductType withdrawType) {
    static constexpr Endpoint<CouponWithdrawProductsRoot, HTTPMsgReceive_CouponWithdrawProductsEventArgs>
        endpoint{CouponProductsRoute,
                 {.slot = &NetData::MsgReceive_CouponWithdrawProducts, .then = AnnounceList}};
    m_currentWithDrawType = withdrawType;
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"withdraw_type", ChooseWallet(m_wallets.coupons, withdrawType)}}});
}

void HTTPNetMgr::SendCouponWithdrawProductsAliRequest(const Action& onSuccess, const Action& onFail,
                                                      ProductType withdrawType) {
    static constexpr Endpoint<CouponWithdrawProductsRoot, HTTPMsgReceive_CouponWithdrawProductsAliEventArgs>
        endpoint{CouponProductsRoute,
                 {.slot = &NetData::MsgReceive_CouponWithdrawProductsAli, .then = AnnounceList}};
    m_currentWithDrawType = withdrawType;
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"withdraw_type", ChooseWallet(m_wallets.couponsAlipay, withdrawType)}}});
}

void HTTPNetMgr::SendWithdrawAccountInfoRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<WithdrawAccountInfoRoot, HTTPMsgReceive_WithdrawAccountInfoEventArgs> endpoint{
        {Get, "auth/withdraw/account/info"},
        {.slot = &NetData::MsgReceive_WithdrawAccountInfo, .then = RefreshUserInfoAfter<300>}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

void HTTPNetMgr::SendWithdrawOrderRequest(std::int64_t productId, const Action& onSuccess,
                                          const Action& onFail) {
    static constexpr Endpoint<WithdrawOrderRoot, HTTPMsgReceive_WithdrawOrderEventArgs> endpoint{
        {Post, "auth/withdraw/order", EventAndFloatingMessage, RefusalsOnly},
        {.slot = &NetData::MsgReceive_WithdrawOrder, .then = RefreshAfterOrder}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"product_id", std::to_string(productId)}}});
}

void HTTPNetMgr::SendWithdrawOrderPreCheckRequest(std::int64_t productId, const Action& onSuccess,
                                                  const Action& onFail) {
    static constexpr Endpoint<WithdrawOrderPreCheckRoot, HTTPMsgReceive_WithdrawOrderPreCheckEventArgs>
        endpoint{{Post, "auth/withdraw/order/pre/check"},
                 {.slot = &NetData::MsgReceive_WithdrawOrderPreCheck}};
    const auto orderIfAllowed = [this, productId, onSuccess, onFail] {
        const auto* check = NetData::Instance().MsgReceive_WithdrawOrderPreCheck.Data();
        if (check && check->no_limit)
            SendWithdrawOrderRequest(productId, onSuccess, onFail);
    };
    m_pipeline->Send(endpoint, {this, orderIfAllowed}, onFail,
                     {.fields = {{"product_id", std::to_string(productId)}}});
}

void HTTPNetMgr::SendContributionDegreeWithdrawRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<ContributionDegreeWithdrawRoot,
                              HTTPMsgReceive_ContributionDegreeWithdrawEventArgs>
        endpoint{
            {Post, "auth/user/invite/contribution/degree/withdraw", EventAndFloatingMessage, RefusalsOnly},
            {.slot = &NetData::MsgReceive_ContributionDegreeWithdraw}};
    m_pipeline->Send(endpoint, onSuccess, onFail);
}

} // namespace sorrelwick
