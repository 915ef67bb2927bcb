#pragma once

#include "support/game/AdViewer.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {

/// A journey through the reward economy, with the login and the unasked ads out of the way.
class CashJourney : public Journey {
public:
    using AccountChange = std::function<void(server::Player&)>;

    /// Plays up to the first question, and waits for the economy's start-up requests.
    void Start();
    /// Changes the account behind the game's back, and has the game read it again.
    void ChangeAccount(const AccountChange& change);
    /// Binds WeChat and a phone, as a withdrawal needs.
    static void BindAll(server::Player& account);

    /// Answers right, and waits for the closed red packet.
    void EarnLevelPacket();
    /// Plays the first question and takes its free packet; the later ones cost an ad.
    void TakeFirstPacket();
    /// Waits for the claim window's result, and closes it.
    void AcceptClaim();
    /// Waits until the next question can be answered, and the server has opened its packet.
    void WaitForQuestion();

    /// Once the pending refreshes are in: the game holds the balances that the server booked, and the main
    /// window shows them.
    void ExpectBookedBalance();

    /// The server books the next request to that path but holds its reply, while the game's clock runs on.
    void HoldReply(const std::string& path);
    void ReleaseReply();

    AdViewer ads{player};

protected:
    void BeforeFrame() override;
};

} // namespace sorrelwick::test
