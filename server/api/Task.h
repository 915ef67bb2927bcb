#pragma once

#include "server/api/Call.h"

namespace sorrelwick::server {

/// The packet offered after every right answer. Its streak variants count as this task.
inline constexpr auto LevelTask = "a_level_reward";

/// A task as it stands for the sender of a call.
///
/// Its open id is derived from the number of completions so far. So asking for it changes nothing, asking
/// again gives the same one, and completing the task spends it, along with those of the tasks that count
/// as the same.
class Task {
public:
    /// Refuses an unknown key.
    Task(const Call& call, const std::string& key);

    /// The tasks of a list, nearest goal first.
    static std::vector<Task> Listed(const Call& call, const std::string& list);

    const TaskRule& Rule() const { return *m_rule; }
    /// What completing it pays now.
    Reward Offer() const;
    bool IsFirstPacket() const;
    int Finished() const;
    int Remaining() const;
    bool IsDailyLimitReached() const;
    bool IsTotalLimitReached() const;
    /// Towards the next completion; at most the goal.
    int Progress() const;

    /// The task in the form that every list and every key request uses.
    Json Record() const;

    /// Refuses unless `id` is open.
    void RequireOpen(const std::string& id) const;
    /// Spends the id, books the reward and returns the receipt.
    Json Complete(const std::string& id, const Reward& reward) const;

private:
    /// Empty when a limit is reached.
    std::string OpenId() const;
    int Read(const std::string& counter) const;

    const Call* m_call;
    Player* m_player;
    const TaskRule* m_rule;
    const TaskRule* m_limits;
};

/// A reward as the player reads it.
std::string Label(const Reward& reward);

/// What the answers to a submit and to an ad verification say about a payment.
Json Receipt(const Player& player, const Reward& reward, int remaining);

} // namespace sorrelwick::server
