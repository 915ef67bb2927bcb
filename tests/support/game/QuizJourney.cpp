/*
 * Sets up and reads a run of the quiz. Remote switches and the ad script are laid down before play
 * starts, questions are then chosen by number, and labels and analytics entries come back as plain
 * strings for comparison.
 */
#include "support/game/QuizJourney.h"

#include "game/GameCtr.h"
#include "game/windows/Game_PlayWindow.h"
#include "platform/widgets/Text.h"
#include "standins/base/Journal.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {

void QuizJourney::Switch(std::string_view item, int value) {
    Server().Configure(JsonValue::Object({{"remote", JsonValue::Object().Set(item, value)}}).ToString());
}

void QuizJourney::Start(bool hasRewards) {
    Switch("HaveLoginProcedure", 0);
    Switch("IsOpenFullModule", hasRewards ? 1 : 0);
    AdViewer::Script(AdKind::HalfInterstitial, AdScript::LoadFails);
    player.StartPlaying();
}

void QuizJourney::GoToQuestion(int number) {
    GameCtr::Instance().SetCurrentQuestionNum(number);
    // Redraws through the play window, which must be open by now.
    UIManager::GetUI<Game_PlayWindow>()->UpdateQuestion();
}

std::string QuizJourney::Plain(std::string_view path) {
    std::string text;
    // Lines are joined with nothing between them: "ab" over "cd" reads "abcd".
    for (const std::string& line : Player::Get<Text>(path).Lines())
        text += line;
    return text;
}

std::vector<std::string> QuizJourney::Events(std::string_view prefix) {
    std::vector<std::string> ids;
    for (const standins::JournalEntry& entry : standins::Journal::Read()) {
        const auto& arguments = entry.arguments.Items();
        // The emptiness test has to come before the look at argument 0.
        if (entry.backEnd == "rangers" && !arguments.empty() && arguments[0].IsString() &&
            arguments[0].AsString().starts_with(prefix))
            ids.push_back(arguments[0].AsString());
    }
    return ids;
}

} // namespace sorrelwick::test
