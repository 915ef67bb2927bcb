#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/core/Delegate.h"

#include <cstdint>
#include <string_view>

namespace sorrelwick {

/// The remote switch of the minors' limit has been applied, or has failed to arrive.
struct FreshYoungAgeLimitEventArgs {};

/// What the server knows of the player's age, and the gate that keeps minors out of play.
class YoungAgeMgr final : public Singleton<YoungAgeMgr> {
public:
    static constexpr int AgeLimit = 18;

    /// The gate: asks the server, and then lets the player in, asks for an identity card or shows a notice.
    void CheckYoungAge(Action enterGame);
    /// Asks the server during play, and shows a notice to anyone but a verified adult.
    void OnGameCheckInfo();
    /// Whether the server's time falls on a Friday, Saturday or Sunday before 21:00, in the device's zone.
    bool CheckGameTimerCanEnter() const;

    /// Looks only at the length, which is 15 or 18.
    static bool IsIdCardValidOffline(std::string_view id);
    /// Whether the real-name form has been passed on this device.
    static bool IsBindIdCard();
    static void RecordIdCardBound();
    /// -1 when none is saved.
    static int GetUserAge();

    /// The server's last answer.
    int Age() const { return m_age; }
    void SetAge(int age) { m_age = age; }
    bool IsNotEnoughAge() const { return m_age < AgeLimit; }
    /// In Unix seconds.
    std::int64_t CurrentTime() const { return m_currentTime; }
    void SetCurrentTime(std::int64_t seconds) { m_currentTime = seconds; }
    /// 0 is not verified and 1 is verified; there may be others.
    int Result() const { return m_result; }
    void SetResult(int result) { m_result = result; }

    bool IsOpenYoungAgeLimit() const { return m_isOpenYoungAgeLimit; }
    void SetIsOpenYoungAgeLimit(bool isOpen) { m_isOpenYoungAgeLimit = isOpen; }
    bool YoungAgeCanEnter() const { return m_youngAgeCanEnter; }
    void SetYoungAgeCanEnter(bool canEnter) { m_youngAgeCanEnter = canEnter; }

private:
    bool IsVerifiedAdult() const { return !IsNotEnoughAge() && m_result == 1; }
    void AskServer();
    void Decide();
    void OnRequestFailed();
    void ShowLimitNotice();

    Action m_enterGame;
    int m_failureCount = 0;

    int m_age = 0;
    std::int64_t m_currentTime = 0;
    int m_result = 0;
    bool m_isOpenYoungAgeLimit = false;
    bool m_youngAgeCanEnter = false;
};

} // namespace sorrelwick
