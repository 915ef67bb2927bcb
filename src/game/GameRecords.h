#pragma once

#include "resources/Constant.h"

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
    static constexpr SavedInt CurrentQuestionNum{Constant::GameLogic::currentQuestionNum, 1};
    static constexpr SavedInt TotalRightNum{Constant::GameLogic::totalRightNum};
    /// The streak.
    static constexpr SavedInt ContinueRightNum{Constant::GameLogic::continueRightNum};
};

struct LoginRecords {
    /// These two are never cleared: a device that has logged in once is not asked again.
    static constexpr SavedFlag IsBindPhone{Constant::Procedure::IsBindPhone};
    static constexpr SavedFlag IsBindWX{Constant::Procedure::IsBindWX};
    /// The one-key login has failed in this run.
    static constexpr SavedFlag IsChuangLanFailure{Constant::Procedure::IsChuangLanFailure};
    static constexpr SavedFlag HasGameProcedureLaunch{Constant::Procedure::HasGameProcedureLaunch};

    static bool HasLoggedIn() { return IsBindPhone.Get() || IsBindWX.Get(); }
};

} // namespace sorrelwick
