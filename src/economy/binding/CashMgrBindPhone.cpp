/*
 * Binds a phone number by one-key authorisation, with the SMS code window as the way out.
 * ChuangLanInit starts a chain in which each success leads to the next step: initialise, fetch the
 * phone information, authorise, send the token to the server. A failure in the first two steps, or
 * a later one that is not a cancellation, opens the SMS window and sets IsChuangLanFailure.
 */
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameRecords.h"
#include "game/login/GetMoneyLoginPhoneWindow.h"
#include "game/onekey/ChuanLanCallback.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "net/HTTPNetMgr.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

void AnnouncePhoneBound() {
    FloatMessage::Show("绑定手机成功");
    Flows::RefreshAccountAfter(0.3f);
}

/// The next withdrawal goes straight to the SMS code.
void GiveUpOneKey() {
    LoginRecords::IsChuangLanFailure.Set();
}

void FallBackToSms() {
    CashMgr::Instance().LoginPhoneByCode();
    GiveUpOneKey();
}

// A cancelled page ends the attempt without a window and leaves the failure flag as it was.
void OnPageFailed(const OneKeyResult& result) {
    if (!result.IsCancelled())
        FallBackToSms();
}

void ChuangLanPreGetPhone() {
    OneKeyAuthMgr::Instance().PreGetPhoneInfo(
        ChuanLanCallback::Create({&CashMgr::Instance(), &CashMgr::ChuangLanOneKeyAuth}, &FallBackToSms));
}

// Only the one-key path sets IsBindPhone here; the SMS window is given AnnouncePhoneBound alone.
void OnTokenAccepted() {
    LoginRecords::IsBindPhone.Set();
    AnnouncePhoneBound();
}

// A refused token sets the failure flag but, unlike FallBackToSms, opens no SMS window.
void BindAuthorisedNumber() {
    CashMgr::Instance().BindChuangLanPhone_Tixian(&OnTokenAccepted, &GiveUpOneKey,
                                                  OneKeyAuthMgr::Instance().GetAuthToken().value_or(""));
}

} // namespace

void CashMgr::BindChuangLanPhone_Login(const Action& onSuccess, const Action& onFail,
                                       std::string_view token) {
    // For a logged-in player this succeeds at once: no request goes out and the token is not used.
    if (LoginRecords::HasLoggedIn())
        onSuccess();
    else
        BindChuangLanPhone_Tixian(onSuccess, onFail, token);
}

void CashMgr::BindChuangLanPhone_Tixian(const Action& onSuccess, const Action& onFail,
                                        std::string_view token) {
    HTTPNetMgr::Instance()->SendTaskWithDrawBindPhoneSyRequest(onSuccess, onFail, token);
}

void CashMgr::ChuangLanInit() {
    OneKeyAuthMgr::Instance().Init(ChuanLanCallback::Create(&ChuangLanPreGetPhone, &FallBackToSms));
}

// The third callback goes straight to LoginPhoneByCode, so this way to the SMS window does not set
// IsChuangLanFailure.
void CashMgr::ChuangLanOneKeyAuth() {
    OneKeyAuthMgr::Instance().OneKeyAuth(ChuanLanCallback::Create({}, &OnPageFailed),
                                         ChuanLanCallback::Create(&BindAuthorisedNumber, &OnPageFailed),
                                         ChuanLanCallback::Create({this, &CashMgr::LoginPhoneByCode}));
}

void CashMgr::LoginPhoneByCode() {
    UIManager::OpenUIWindow<GetMoneyLoginPhoneWindow>({Action{&AnnouncePhoneBound}});
}

} // namespace sorrelwick
