/*
 * Answers what is known of the player's withdrawal accounts and of the products on offer. Account
 * details come from `MsgReceive_WithdrawAccountInfo`, but the replies to binding and identity
 * requests are consulted as well. `SetProductList` is the one method here that changes state: it
 * picks which product list is the current one.
 */
#include "net/records/UserRecords.h"
#include "net/records/WithdrawRecords.h"
#include "net/store/Lookup.h"

namespace sorrelwick {

std::string NetData::WechatNickName() const {
    return OrEmpty(MsgReceive_WithdrawAccountInfo).wx_nickname;
}

std::string NetData::WechatAccount() const {
    return OrEmpty(MsgReceive_WithdrawAccountInfo).wx_account;
}

std::string NetData::AlipayAccount() const {
    return OrEmpty(MsgReceive_WithdrawAccountInfo).alipay_account;
}

int NetData::HasWithDrawTimer() const {
    return OrEmpty(MsgReceive_WithdrawAccountInfo).has_withdraw_time;
}

bool NetData::IsBindWechat() const {
    return !WechatAccount().empty();
}

bool NetData::IsBindPhone() const {
    return !OrEmpty(MsgReceive_WithdrawAccountInfo).phone.empty();
}

// Either source is enough, so a successful binding counts even while the stored account info still
// lacks the account.
bool NetData::IsBindAlipay() const {
    return BindAlipaySuccess() || !AlipayAccount().empty();
}

// An identity record overrules the account info: with a `result` other than 1 the answer is false
// even if `id_card` is filled.
bool NetData::IsBindIdCard() const {
    if (const auto* identity = MsgReceive_UserIdCardAuthentication.Data())
        return identity->result == 1;
    return !OrEmpty(MsgReceive_WithdrawAccountInfo).id_card.empty();
}

bool NetData::BindSuccess() const {
    return OrEmpty(MsgReceive_WithdrawAccountBindWechat.Get()).data;
}

std::string NetData::BindDesc() const {
    return OrEmpty(MsgReceive_WithdrawAccountBindWechat.Get()).desc;
}

bool NetData::BindAlipaySuccess() const {
    return OrEmpty(MsgReceive_WithdrawAccountBindAlipay.Get()).data;
}

std::string NetData::BindAlipayDesc() const {
    return OrEmpty(MsgReceive_WithdrawAccountBindAlipay.Get()).desc;
}

StoredList<WithdrawProductsData> NetData::ProductListWX() const {
    return Share(MsgReceive_WithdrawProducts);
}

StoredList<WithdrawProductsData> NetData::ProductListAlipay() const {
    return Share(MsgReceive_WithdrawProductsAlipay);
}

StoredList<CouponWithdrawProductsData> NetData::CouponProductList() const {
    return Share(MsgReceive_CouponWithdrawProducts);
}

StoredList<CouponWithdrawProductsData> NetData::CouponProductListAli() const {
    return Share(MsgReceive_CouponWithdrawProductsAli);
}

// If the chosen way of paying has no list yet, the previous one stays. The list is shared, so
// later replies don't alter it until this is called again.
void NetData::SetProductList(ProductType payType) {
    if (payType == ProductType::wechat && ProductListWX())
        m_productList = ProductListWX();
    else if (payType == ProductType::alipay && ProductListAlipay())
        m_productList = ProductListAlipay();
}

} // namespace sorrelwick
