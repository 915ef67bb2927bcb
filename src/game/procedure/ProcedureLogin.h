#pragma once

#include "game/procedure/GameProcedures.h"
#include "platform/core/Delegate.h"

namespace sorrelwick {

struct HTTPMsgReceive_WithdrawAccountInfoEventArgs;
struct OneKeyResult;

/// The first state of the game: has the player log in, by WeChat, one key or SMS code, unless the account or
/// the device has done so before or the remote switch says that nobody need.
class ProcedureLogin final : public GameProcedureBase {
public:
    /// Play cannot start yet.
    bool IsWaiting() const { return !m_isGotoNext; }
    /// The one-key login is of no use in this run: offer the SMS code instead.
    bool ChuanLanFail() const { return m_chuanLanFail; }

    /// The two ways to log in by phone.
    void ChuangLanOneKeyAuth();
    void LoginPhoneByCode();

    /// The login has succeeded; play starts in the next update.
    void BindPhone();
    void BindWxSuccess();

private:
    void OnEnter(GameFsm&) override;
    void OnUpdate(GameFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GameFsm&, bool isShutdown) override;

    void OnWithdrawAccountInfo(const HTTPMsgReceive_WithdrawAccountInfoEventArgs& reply);
    void LoginWxOrPhone();
    void OnLoginSwitchLoaded();
    void OpenLoginWindow();

    void ChuangLanInit();
    void ChuangLanPreGetPhone();
    void GiveUpOneKey();
    void OnOneKeyPageFailed(const OneKeyResult& result);
    void OnOneKeyAuthorised();
    void BindToken(const Action& onSuccess);
    void BindPhoneFailure();
    void RetryBindToken();

    void FinishLogin();
    void GoToNext() { m_isGotoNext = true; }
    static void GoToGameProcedureLaunch(GameFsm& fsm);

    bool m_isGotoNext = false;
    bool m_isStartLogin = false;
    bool m_chuanLanFail = false;
    int m_bindPhoneFailureCount = 0;
};

} // namespace sorrelwick
