#pragma once

#include "economy/claim/Claim.h"
#include "economy/common/CashWindow.h"

namespace sorrelwick {

/// Hands the player a reward: a closed red packet to open first, or the amounts at once, with the progress
/// towards the first withdrawal. Its parameters are the four members of a `Claim`; open it with `OpenClaim`.
class GetMoneyTakeItWindow final : public CashWindow {
public:
    GetMoneyTakeItWindow();

    /// Never refused for a hidden button, since a failed ad closes a packet that has none. The claim's next
    /// action runs as the close begins.
    void CloseSelfWinodw() override;
    bool OnEscapeActive() override;

    /// Turns from the closed packet to the result.
    void OnWatchAdsSuccess();

private:
    /// What is true of one claim only. It owns the actions that are handed to ads and requests, so that a
    /// late one cannot reveal, or close, the next packet.
    struct Visit : Trackable {
        Claim claim;
        bool isTaken = false;
        bool showsResult = false;
        bool hasAskedForProducts = false;
    };

    void ReadOpenParams() override;
    void ResetValues() override;
    void RegisterEvents() override;

    void OfferPlainTake();
    void FreshInfo();
    void ShowAmounts();
    void ShowStreakBonus();

    void On_Btn_Open_Clicked();
    void On_Btn_PuTongLingQu_Clicked();
    void On_Btn_OpenWindows_Clicked();

    bool IsLevelPacket() const { return m_visit->claim.type == PocketMoneyType::LevelPass; }

    std::unique_ptr<Visit> m_visit = std::make_unique<Visit>();
};

} // namespace sorrelwick
