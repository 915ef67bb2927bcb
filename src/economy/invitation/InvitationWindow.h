#pragma once

#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// What the two invitation windows share: the buttons to the dividend, the poster and the list of friends.
class InvitationWindow : public CashWindow {
protected:
    struct ButtonNames {
        std::string_view cashOut, invite, friends;
    };

    explicit InvitationWindow(const ButtonNames& buttons)
        : CashWindow({.bringsHalfScreenAd = true}), m_buttons(buttons) {}

private:
    /// At the open, and at every answer about the dividend.
    virtual void FreshInfo() = 0;

    void ResetValues() final { FreshInfo(); }
    void RegisterEvents() final;
    void CashOut(const InputUIOnClickEvent& click);
    void Invite(const InputUIOnClickEvent& click);

    ButtonNames m_buttons;
};

/// Shows how near the dividend is to its next cash-out.
class GetMoneyShareBetaWindow final : public InvitationWindow {
public:
    GetMoneyShareBetaWindow()
        : InvitationWindow({.cashOut = "Btn_tixian", .invite = "Btn_yaoqing", .friends = "Btn_friends"}) {}

private:
    void FreshInfo() override;
};

/// Shows the dividend as an account: earned, taken and left.
class GetMoneyShareWindow final : public InvitationWindow {
public:
    GetMoneyShareWindow()
        : InvitationWindow(
              {.cashOut = "Btn_GetMoney", .invite = "Btn_InviteFriend", .friends = "Btn_OpenFriend"}) {}

private:
    void FreshInfo() override;
};

} // namespace sorrelwick
