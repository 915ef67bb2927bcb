/*
 * Runs the quiz from the first server counts to the step after each answer. InitGame builds the
 * deck and picks the starting counters; CheckAnswer then judges an answer, moves the deck on, and
 * saves and uploads the new counts. When the server's stored counts lag behind, they are requested
 * again, and a reply that is ahead pulls the local counters forward. CheckNeedAutoAd holds the
 * caller's action while an ad runs, and the ad's callbacks release it through RunUpdateQuestion.
 */
#include "game/GameCtr.h"

#include "ads/AdMgr.h"
#include "app/AppBoot.h"
#include "app/components/AudioComponent.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameRecords.h"
#include "game/GameTexts.h"
#include "game/windows/Game_MainWindow.h"
#include "game/windows/Game_PlayWindow.h"
#include "kernel/log/Log.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "resources/audio/AudioMgr.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

using Flows::After;

struct StreakBonus {
    int longestStreak;
    int percent;
};
constexpr StreakBonus StreakBonuses[] = {{0, 0}, {5, 5}, {10, 10}, {15, 20}, {999'999, 35}};

constexpr int QuestionsPerAutoAd = 5;
/// After this question the automatic ad is a rewarded one.
constexpr int LastFullScreenAdQuestion = 50;

HTTPNetMgr& Net() {
    return *HTTPNetMgr::Instance();
}

// Any positive server count wins, even a lower one: 9 against a saved 12 gives 9, while 0 against
// 12 gives 12.
int ServerCountOr(const SavedInt& saved, int serverCount) {
    return serverCount > 0 ? serverCount : saved.Get();
}

} // namespace

void GameCtr::SetGameUILimit() {
    // try_emplace leaves an existing entry as it is, so a limit set earlier stays and a second
    // call changes nothing.
    UIManager::UIRestrict().try_emplace(TypeName<Game_MainWindow>(), 1);
    UIManager::UIRestrict().try_emplace(TypeName<Game_PlayWindow>(), 1);
}

void GameCtr::InitGameHttpSend() {
    Net().SendGameLevel_GetRequest();
    After(0.3f, [] { Net().SendGameRightLevel_GetRequest(); });
    After(1, {this, &GameCtr::InitGame});
}

void GameCtr::InitGame() {
    auto questions = AppBoot::TableConfig().GetAll<QuestionTableConfig>();
    // An empty table is only logged; the main window still opens.
    if (questions.empty())
        Log::Error("The question table is empty.");
    m_deck = QuestionDeck(std::move(questions));

    const NetData& server = NetData::Instance();
    SetCurrentQuestionNum(ServerCountOr(QuizRecords::CurrentQuestionNum, server.GetTotalLevel()));
    m_totalRightNum = ServerCountOr(QuizRecords::TotalRightNum, server.GetTotalRightLevel());

    UIManager::OpenUIWindow<Game_MainWindow>();
    AppBoot::Audio().SetIsBgmEnable(true);
    AudioMgr::Bgm_1(true);
}

void GameCtr::SetCurrentQuestionNum(int number) {
    // Raised to 1 before the jump, so the deck and the counter get the same number.
    m_currentQuestionNum = std::max(number, 1);
    m_deck.JumpTo(m_currentQuestionNum);
}

const std::string& GameCtr::GetQuestionDesc() const {
    return m_deck.Current()->QuestionDesc;
}

QuestionType GameCtr::GetQuestionType() const {
    return m_deck.Current()->QuestionType;
}

const std::string& GameCtr::GetRightAnswer() const {
    return m_deck.Current()->RightAnswer;
}

const std::string& GameCtr::GetQuestionAssets() const {
    return m_deck.Current()->AssetPath;
}

bool GameCtr::CheckAnswer(std::string_view choseAnswer) {
    // Taking the mark out makes it good for one answer. If question 7 was marked and a reply then
    // jumps to 20, the answer is still judged by 7. Without a mark the deck's current question
    // counts.
    const QuestionDeck::Row shown = std::exchange(m_shownQuestion, nullptr);
    const bool isRight = choseAnswer == (shown ? shown : m_deck.Current())->RightAnswer;

    // Has to follow the comparison, because it moves the deck to the next question.
    CountAnswer();
    if (isRight)
        CountRightAnswer();
    else
        AudioMgr::Sound_15();
    return isRight;
}

void GameCtr::CountAnswer() {
    // From here on the number is that of the next question: an answer to question 7 saves and
    // uploads 8.
    m_deck.StepTo(++m_currentQuestionNum);
    AppBoot::DataAnalyze().CustomEventCount("game_enter_nextlevel", "CurrentQuestionNum");
    QuizRecords::CurrentQuestionNum.Set(m_currentQuestionNum);
    Net().GameRankUploadNewLevel(m_currentQuestionNum);
    CashMgr::Instance().CheckIfHasLuckyPocket();

    // The server may be one behind, as the upload has only just gone out. With the number now 8, a
    // stored total of 7 is in step, while 6 leads to a new request a second later.
    if (NetData::Instance().GetTotalLevel() < m_currentQuestionNum - 1)
        After(1, {this, [this] { Net().SendGameLevel_GetRequest({this, &GameCtr::FreshCurrentQuestNum}); }});
}

void GameCtr::CountRightAnswer() {
    AudioMgr::Sound_14();
    QuizRecords::TotalRightNum.Set(++m_totalRightNum);
    // The server adds up these scores.
    After(0.5f, [] { Net().GameRankUploadgrandLevel(1); });

    const Action catchUp{this, &GameCtr::FreshRightQuestNum};
    // The same allowance of one: with 5 right answers, a stored 4 is accepted and a 3 is asked for
    // again.
    if (NetData::Instance().GetTotalRightLevel() < m_totalRightNum - 1)
        After(0.7f, [catchUp] { Net().SendGameRightLevel_GetRequest(catchUp); });
    // Goes out after each right answer, whether or not the request above did, and its reply runs
    // the same catch-up.
    After(1, [catchUp] { Net().SendTaskGrand_Level_GetRequest(catchUp); });
}

void GameCtr::FreshCurrentQuestNum() {
    // Moves forwards only: a local 10 against 15 jumps to 15, while a local 15 against 10 stays.
    if (const int serverCount = NetData::Instance().GetTotalLevel(); m_currentQuestionNum < serverCount) {
        FloatMessage::Show(TextOf(GameText::CaughtUp));
        SetCurrentQuestionNum(serverCount);
    }
}

void GameCtr::FreshRightQuestNum() {
    if (const int serverCount = NetData::Instance().GetTotalRightLevel(); m_totalRightNum < serverCount) {
        FloatMessage::Show(TextOf(GameText::CaughtUp));
        m_totalRightNum = serverCount;
    }
}

void GameCtr::CheckNeedAutoAd(Action act) {
    m_updateQuestion = std::move(act);
    // The module is tested before the counter is raised, so calls made while it is off do not
    // bring the next ad closer. Of five counted calls, the first four run the action at once.
    if (!Flows::IsCashModuleOn() || ++m_autoAdCounting < QuestionsPerAutoAd)
        return RunUpdateQuestion();

    m_autoAdCounting = 0;
    if (m_currentQuestionNum <= LastFullScreenAdQuestion)
        return ShowFullScreenAd();
    CashMgr::Instance().QiangTanGuangGaoRenWu();
    // The action stays stored during this half second and then until the ad closes or fails.
    After(0.5f, {this, &GameCtr::ShowForcedRewardAd});
}

void GameCtr::ShowFullScreenAd() {
    // Cleared so that a reward from an earlier ad is not paid out again when this one closes.
    m_needAutoAdDone = false;
    AdMgr::Instance().ShowFullScreenAd(
        AdSlotEnum::OneFullScreen,
        {.onAdClose = {this, &GameCtr::OnAdAutoClose}, .onAdError = {this, &GameCtr::RunUpdateQuestion}});
}

void GameCtr::ShowForcedRewardAd() {
    m_needAutoAdDone = false;
    AdMgr::Instance().ShowReward(AdRewardRealSlotEnum::ad_qiangtanguanggao, AdSlotEnum::OneReward,
                                 {.loadError = {this, &GameCtr::RunUpdateQuestion},
                                  .showError = {this, &GameCtr::RunUpdateQuestion},
                                  .adClose = {this, &GameCtr::OnAdAutoClose},
                                  .adReward = {this, &GameCtr::OnAdAutoComplete}});
}

// The reward callback must have come before the close, since the flag is read here and nowhere
// later.
void GameCtr::OnAdAutoClose() {
    if (m_needAutoAdDone)
        CashMgr::Instance().QiangTanAdsSuccess();
    RunUpdateQuestion();
}

// The action is taken out before it runs, so it may itself call CheckNeedAutoAd and store the next
// one.
void GameCtr::RunUpdateQuestion() {
    // A broken video reports both its error and its close.
    std::exchange(m_updateQuestion, {})();
}

int GameCtr::GetContinueModify() {
    const int streak = QuizRecords::ContinueRightNum.Get();
    // The first row that reaches the streak decides, so the rows must stay in rising order. A
    // streak of 0 gives 0, 3 gives 5, 12 gives 20 and 16 gives 35.
    for (const auto [longestStreak, percent] : StreakBonuses)
        if (streak <= longestStreak)
            return percent;
    return 0;
}

std::string GameCtr::GetContinueNumStr(std::string_view colorStr) {
    return Coloured(colorStr, Format("x{0}", QuizRecords::ContinueRightNum.Get()));
}

std::string GameCtr::GetContinueModifyStr(std::string_view colorStr) {
    return Coloured(colorStr, Format("+{0}%", GetContinueModify()));
}

// Adds the # itself, so colours are passed without it, as in FF0015.
std::string GameCtr::Coloured(std::string_view colour, std::string_view text) {
    return Format("<color=#{0}>{1}</color>", colour, text);
}

} // namespace sorrelwick
