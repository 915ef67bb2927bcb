#pragma once

#include "standins/base/Journal.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {

using standins::Journal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class ServicesFixture : public Journey {
protected:
    using Calls = std::vector<std::string>;

    /// Leaves the game logged in with only the consent missing, where no window opens by itself.
    void WaitAtConsent() {
        player.WaitFor("UserPrivacyAgreeWindow/Btn_Agree");
        Wait(1.5);
    }

    /// What the stand-ins are asked while an action runs, each call after its back end's name.
    static Calls CallsDuring(const Action& action) {
        const std::size_t before = Journal::Read().size();
        action();
        const auto entries = Journal::Read();
        Calls calls;
        for (std::size_t i = before; i < entries.size(); ++i)
            calls.push_back(entries[i].backEnd + ' ' + entries[i].ToString());
        return calls;
    }

    /// The calls of one back end in this run that mention a text.
    static Calls CallsWith(std::string_view backEnd, std::string_view text) {
        Calls calls = Journal::CallsOf(backEnd);
        std::erase_if(calls, [&](const std::string& call) { return call.find(text) == call.npos; });
        return calls;
    }
};

} // namespace sorrelwick::test
