#include "journeys/monkey/Monkey.h"

#include "game/GameCtr.h"
#include "journeys/monkey/Gremlin.h"
#include "platform/display/OffscreenDisplay.h"
#include "support/game/CashJourney.h"
#include "ui/window/WindowTable.h"

#include <fmt/format.h>

#include <cstdio>

namespace sorrelwick::test {
namespace {

constexpr int InputsPerStorm = 200;
constexpr int MostInputsToRecover = 150;
/// On average. Each start of the game has windows of its own.
constexpr int InputsPerRun = 400;

/// A fresh installation in the hands of the monkey and the gremlin. Every line that it prints names the seed,
/// so whatever ends the test, the end of its output says how to repeat it and what was done last.
class MonkeyJourney : public Journey {
protected:
    /// The seed also chooses the switches, the screen and the account.
    void ChooseWorld() {
        ChooseSwitches();
        UseSettings(fmt::format(
            R"({{"standins": {{"ads": {{"seconds": {}}}}}, "startUp": {{"needCheckVersion": {}}}}})",
            dice.OneIn(4) ? 5 : 1, !dice.OneIn(6)));
        m_screenHeight = dice.OneIn(3) ? 2340 : 1920;

        const auto prepare = [this](server::Player& account) {
            account.gold = dice.Pick(std::array{0, 50'000, 2'000'000});
            account.coupons = dice.Pick(std::array{0, 29'990'000});
            account.total[server::counter::Level] = dice.Pick(std::array{0, 0, 47, 490});
            account.total[server::counter::RightAnswers] = account.Total(server::counter::Level) / 2;
            if (dice.OneIn(4))
                CashJourney::BindAll(account);
        };
        Server().ChangePlayer(prepare, "desktopqzVersionTwo");
    }

    /// The remote configuration, which may also change between two runs.
    void ChooseSwitches() {
        const auto mostly = [this] { return dice.OneIn(6) ? 0 : 1; };
        const int fullModule = mostly(), login = mostly(), phoneLogin = mostly(), ageLimit = mostly();
        const std::string config = fmt::format(
            R"({{"remote": {{"IsOpenFullModule": {}, "HaveLoginProcedure": {}, "HavePhoneLogin": {}, )"
            R"("YoungAgeLimit": {}}}, "update": {{"versionCode": {}}}}})",
            fullModule, login, phoneLogin, ageLimit, dice.OneIn(8) ? 999 : 0);
        Announce(config);
        UseServerConfig(config);
    }

    void Storm(int lastInput) {
        // One storm in four is the monkey's alone, so that it also gets deep into the game.
        const int calm = dice.Pick(std::array{4, 10, 25, 100'000});
        for (; inputs < lastInput && !HasFailure(); ++inputs) {
            if (App().IsQuitting()) {
                StartAgain();
            } else if (dice.OneIn(InputsPerRun)) {
                // The player swipes the game away, and the configuration may have changed by the next start.
                if (dice.OneIn(3))
                    ChooseSwitches();
                StartAgain();
            }
            if (dice.OneIn(calm))
                gremlin.Meddle();
            monkey.Act();
        }
    }

    /// With the faults over, the player gets to answer a question, or the game offers to quit.
    void ExpectRecovery() {
        gremlin.MendEverything();
        if (GetsToAnswer())
            return;
        if (App().IsQuitting()) {
            Announce("exit: quit");
            StartAgain();
            if (GetsToAnswer() || App().IsQuitting())
                return;
        }
        if (!HasFailure()) {
            Player::Screenshot(fmt::format("monkey_{}", seed));
            ADD_FAILURE() << "Seed " << seed << ": no way back to a question; see the gallery";
        }
    }

    const int seed = NumberFromEnvironment("MONKEY_SEED", 1);
    int inputs = 0;
    Dice dice{static_cast<std::uint32_t>(seed)};
    Monkey monkey{*this, dice, {this, &MonkeyJourney::Announce}};
    Gremlin gremlin{*this, dice, {this, &MonkeyJourney::Announce}};

private:
    void Announce(const std::string& what) {
        fmt::print("seed {} #{}: {}\n", seed, inputs, what);
        std::fflush(stdout);
    }

    void StartAgain() {
        Announce("restart");
        gremlin.ReleaseReplies();
        Restart();
        m_hasScreen = false;
    }

    bool GetsToAnswer() {
        for (int tries = 0; tries < MostInputsToRecover && !App().IsQuitting() && !HasFailure(); ++tries) {
            if (!GamePlayer::CanAnswer()) {
                monkey.SeekQuestion();
                continue;
            }
            const int question = GameCtr::Instance().CurrentQuestionNum();
            monkey.AnswerRight();
            if (GameCtr::Instance().CurrentQuestionNum() > question)
                return true;
        }
        return false;
    }

    void OnRunStarted() override {
        Journey::OnRunStarted();
        gremlin.OnRunStarted();
    }

    void BeforeFrame() override {
        if (!std::exchange(m_hasScreen, true))
            OffscreenDisplay::Install(1080, m_screenHeight);
        Journey::BeforeFrame();
        clockWaitsForReplies = false;
        gremlin.AwaitPromptReplies();
        if (!App().IsQuitting())
            Observe();
        for (const std::string& exception : console.Take(LogType::Exception))
            ADD_FAILURE() << "Seed " << seed << ": an exception reached the frame loop: " << exception;
    }

    void Observe() {
        for (const Ref<UIWindowBase>& window : WindowTables::Current().open.All())
            if (m_seenWindows.insert(window->Name()).second)
                Announce("reached " + window->Name());
    }

    std::set<std::string> m_seenWindows;
    int m_screenHeight = 1920;
    bool m_hasScreen = false;
};

TEST_F(MonkeyJourney, NothingBreaksAndThereIsAlwaysAWayBack) {
    const int wanted = NumberFromEnvironment("MONKEY_INPUTS", 600);
    ChooseWorld();
    while (inputs < wanted && !HasFailure()) {
        Storm(std::min(inputs + InputsPerStorm, wanted));
        ExpectRecovery();
    }
}

} // namespace
} // namespace sorrelwick::test
