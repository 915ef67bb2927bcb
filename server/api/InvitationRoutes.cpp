/*
 * Binds players to an inviter and gives the inviter two separate shares of what friends have
 * withdrawn: a dividend paid to the wallet and a contribution booked as gold. Both shares are
 * worked out afresh from the friends' withdrawals on each request, and only the amounts already
 * taken are stored, as player counters. A handler that pays a share must therefore also count it,
 * or the same balance could be taken again.
 */
#include "server/api/Call.h"

namespace sorrelwick::server {
namespace {

constexpr int RawPerFen = RawPerYuan / 100;

/// The players who bound the sender's code, and then the sample friends that everyone has.
std::vector<Friend> FriendsOf(const Call& call) {
    const int uid = call.Sender().uid;
    std::vector<Friend> friends;
    for (const Player& player : call.backend.world.players)
        if (player.inviter == uid)
            friends.push_back({player.nick, player.uid, player.Withdrawn()});
    // Sample friends count like real ones from here on, in both shares and in the friend numbers
    // sent to the game.
    std::ranges::copy(call.config.invitation.sampleFriends, std::back_inserter(friends));
    return friends;
}

/// The sender's cut of what the friends have withdrawn.
struct Share {
    int friendsWithdrew = 0;
    int earned = 0;
    int taken = 0;

    Share(const Call& call, int percent, const std::string& takenCounter)
        : taken(call.Sender().Total(takenCounter)) {
        for (const Friend& each : FriendsOf(call))
            friendsWithdrew = CappedSum(friendsWithdrew, each.withdrawn);
        // Earned never falls below taken, which keeps Balance() from going negative. With 5000
        // withdrawn at 10 percent, 500 is earned; if 300 is taken and the percentage then drops to
        // 5, the result of 250 is raised to 300 and the balance is 0.
        earned = std::max(Percent(friendsWithdrew, percent), taken);
    }

    int Balance() const { return earned - taken; }
};

Share DividendOf(const Call& call) {
    return {call, call.config.invitation.dividendPercent, counter::DividendTaken};
}

Share ContributionOf(const Call& call) {
    return {call, call.config.invitation.contributionPercent, counter::ContributionTaken};
}

/// A player's invite code is their uid.
Json BindInviter(const Call& call) {
    Player& player = call.Sender();
    // An inviter of 0 means unbound, and a binding is made only once.
    Require(player.inviter == 0, "已经绑定过邀请码了");
    const int uid = call.Number("invite_code");
    const Player* inviter = call.backend.world.Find(&Player::uid, uid);
    // A code that belongs to a player is good unless that player has logged off. A code with no
    // player behind it is good only if it is the sample inviter's.
    Require(inviter ? !inviter->loggedOff : uid == call.config.invitation.sampleInviter.uid, "邀请码不存在");
    // The sample inviter has no player record to compare, so a null pointer passes.
    Require(!inviter || (inviter != &player && inviter->inviter != player.uid),
            "不能绑定自己或自己邀请的好友");
    player.inviter = uid;
    return true;
}

Json Friends(const Call& call) {
    Json friends = Json::array();
    for (const Friend& each : FriendsOf(call))
        friends.push_back({{"nick", each.nick}, {"avatar", call.backend.AvatarOf(each.uid)}});
    return {{"friends", std::move(friends)}};
}

// The level is sent as a number of fen, while the other sums go through Yuan().
Json ReadDividend(const Call& call) {
    const Player& player = call.Sender();
    const Share dividend = DividendOf(call);
    const int payout = call.config.invitation.dividendPayout;
    return {{"friend_num", FriendsOf(call).size()},
            {"invite_code", std::to_string(player.uid)},
            {"withdraw_dividend",
             {{"balance", Yuan(dividend.Balance())},
              {"total_money", Yuan(dividend.earned)},
              {"has_withdraw_amount", Yuan(dividend.taken)},
              {"friend_withdraw_amount", Yuan(dividend.friendsWithdrew)},
              {"withdraw_level_money", payout / RawPerFen},
              {"can_withdraw", dividend.Balance() >= payout},
              {"today_has_withdraw", player.Today(counter::DividendTaken) > 0}}}};
}

Json TakeDividend(const Call& call) {
    const int payout = call.config.invitation.dividendPayout;
    // One counter does two jobs: its value for today blocks a second payout on the same day, and
    // its total is the share's taken amount.
    Require(call.Sender().Today(counter::DividendTaken) == 0, "今日已提现");
    Require(DividendOf(call).Balance() >= payout, "当前金额不满足条件");
    call.PayOut("好友分红", payout);
    // Pays a fixed step, not the whole balance: with 700 available and a payout of 500, counting
    // 500 leaves 200 for another day.
    call.Sender().Count(counter::DividendTaken, payout);
    return true;
}

Json ReadContribution(const Call& call) {
    Json items = Json::array();
    // Each item's percentage is worked out on its own, whereas the total comes from the summed
    // withdrawals and is raised to what was taken. The items need not add up to it.
    for (const Friend& each : FriendsOf(call))
        items.push_back(
            {{"friend_nick_name", each.nick},
             {"contribution_degree", Percent(each.withdrawn, call.config.invitation.contributionPercent)}});
    const Share contribution = ContributionOf(call);
    return {{"friend_num", items.size()},
            {"contribution_degree_items", items},
            {"total_contribution_degree", contribution.earned},
            {"friend_contribution_degree_balance", contribution.Balance()}};
}

Json TakeContribution(const Call& call) {
    // Read once before booking, because counting it as taken brings the balance to zero. The same
    // figure must go to Earn(), Count() and the answer.
    const int balance = ContributionOf(call).Balance();
    Require(balance > 0, "暂时没有可领取的好友贡献");
    call.Sender().Earn(balance, 0);
    call.Sender().Count(counter::ContributionTaken, balance);
    return balance;
}

constexpr Route Routes[] = {
    {"POST", "auth/user/invite", BindInviter},
    {"GET", "auth/user/invite/friends", Friends},
    {"GET", "auth/user/friend_dividend", ReadDividend},
    {"POST", "auth/user/friend_dividend", TakeDividend},
    {"GET", "auth/user/invite/contribution/degrees", ReadContribution},
    {"POST", "auth/user/invite/contribution/degree/withdraw", TakeContribution},
};

} // namespace

std::span<const Route> InvitationRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
