#pragma once

#include "app/AppBoot.h"
#include "app/AppPlayMgr.h"
#include "standins/base/Journal.h"
#include "support/game/Journey.h"

#include <algorithm>

namespace sorrelwick::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class AppFixture : public Journey {
protected:
    static constexpr std::string_view Agree = "UserPrivacyAgreeWindow/Btn_Agree";

    /// Leaves the app loaded and logged in, with only the consent missing, so that no game window interferes.
    void WaitAtConsent() {
        player.WaitFor(Agree);
        Wait(1.5);
    }

    static bool HasStarted() { return AppPlayMgr::Instance().HasStarted(); }

    /// How many calls to the stand-ins mention a text in this run.
    static auto CallsWith(std::string_view text) {
        return std::ranges::count_if(standins::Journal::Read(), [&](const standins::JournalEntry& entry) {
            return entry.ToString().find(text) != std::string::npos;
        });
    }
};

} // namespace sorrelwick::test
