#pragma once

#include <string_view>

namespace sorrelwick {

/// An integer in the player's data records.
struct SavedInt {
    std::string_view key;
    int fallback = 0;

    int Get() const;
    void Set(int value) const;
};

/// A switch in the player's data records, off until it is set.
struct SavedFlag {
    std::string_view key;

    bool Get() const;
    void Set(bool isOn = true) const;
};

struct QuizRecords {
    static constexpr SavedInt CurrentQuestionNum{"currentQuestionNum", 1};
    static constexpr SavedInt TotalRightNum{"totalRightNum"};
    /// The streak.
    static constexpr SavedInt ContinueRightNum{"continueRightNum"};
};

struct LoginRecords {
    /// These two are never cleared: a device that has logged in once is not asked again.
    static constexpr SavedFlag IsBindPhone{"Procedure_IsBindPhone"};
    static constexpr SavedFlag IsBindWX{"Procedure_IsBindWX"};
    /// The one-key login has failed in this run.
    static constexpr SavedFlag IsChuangLanFailure{"Procedure_IsChuangLanFailure"};
    static constexpr SavedFlag HasGameProcedureLaunch{"Game.HasGameProcedureLaunch"};

    static bool HasLoggedIn() { return IsBindPhone.Get() || IsBindWX.Get(); }
};

} // namespace sorrelwick
