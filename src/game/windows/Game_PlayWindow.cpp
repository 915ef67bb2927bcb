/*
 * Runs the answer page as a loop: UpdateQuestion puts up the question on which GameCtr stands, a
 * press on an answer closes the page to further presses and is judged, and the outcome leads on.
 * With Flows::IsCashModuleOn a window takes over after the verdict; without it, a message and a
 * timer lead back to UpdateQuestion. The streak is kept in QuizRecords, and m_continueNum is a
 * copy read again for each question. UpdateAnswer sets m_canChose and the first press clears it,
 * so one question takes one answer.
 */
#include "game/windows/Game_PlayWindow.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "app/AppPlayMgr.h"
#include "app/components/AudioComponent.h"
#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "game/GameCtr.h"
#include "game/GamePlayMgr.h"
#include "game/GameRecords.h"
#include "game/GameTexts.h"
#include "game/windows/Game_LostWindow.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "resources/Assets.h"
#include "resources/audio/AudioMgr.h"
#include "resources/gametables/GameTables.h"
#include "services/notify/NotifyMgr.h"
#include "services/review/IReviewManager.h"
#include "services/share/ShareMgr.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr int AnswerButtons = 4;
constexpr int ReviewQuestion = 11;
constexpr int QuestionsPerInviteCheck = 6;
constexpr int ReminderDelay = 3600;
/// How long the verdict stays when no window follows it.
constexpr float VerdictSeconds = 2;

constexpr std::string_view PicturePath = "Assets/Res/AssetBundle/FolderBundle/Sprite/LevelD_answer/{0}.png";
constexpr std::string_view MelodyPath = "Assets/Res/AssetBundle/FolderBundle/Sound/Answer/{0}.ogg";

std::string ButtonName(int number) {
    return Format("Btn_{0}", number);
}

std::string LabelName(int number) {
    return Format("Txt_Btn{0}Desc", number);
}

std::string InRed(int number) {
    return GameCtr::ChangeWordsColorFF0015(std::to_string(number));
}

} // namespace

// Fills m_music, which must be there before OnOpen: the first UpdateQuestion already reaches it
// through StopMelody.
void Game_PlayWindow::OnInit() {
    GameScreenWindow::OnInit();
    m_music = GetGameObject("Go_Musc").GetOrAddComponent<AudioSource>();
}

void Game_PlayWindow::OnOpen() {
    GamePlayMgr::Instance().RemoveBackdrop();
    // The first sibling lies lowest, which keeps the page under the frame with the tabs.
    Object().SetAsFirstSibling();
    UpdateQuestion();
    for (int number = 1; number <= AnswerButtons; ++number)
        AddOnClickListener(ButtonName(number), {this, [this, number] { OnChoseAnswer(number); }});
    // This event redraws only the streak badges; the question and the state of its buttons stay as
    // they are.
    AddEventListener<IsOpenPromotionAppsWindowEventArgs>({this, &Game_PlayWindow::FreshInfo});
}

// The streak is read from the records before FreshInfo, which draws from the copy, so a change
// made there since the last question shows up. UpdateAnswer comes after ShowQuestion, so that
// presses count again only once the new question is in place.
void Game_PlayWindow::UpdateQuestion() {
    RunErrands();

    GameCtr& quiz = GameCtr::Instance();
    SetText("Txt_QuestionNum", TextOf(GameText::QuestionNum, InRed(quiz.CurrentQuestionNum())));
    SetText("Txt_RightNum", TextOf(GameText::RightTotal, InRed(quiz.TotalRightNum())));
    m_continueNum = QuizRecords::ContinueRightNum.Get();
    FreshInfo();

    ShowQuestion();
    UpdateAnswer();
    quiz.MarkQuestionShown();
    CashMgr::Instance().GameStartRequest();
}

void Game_PlayWindow::RunErrands() {
    if (GameCtr::Instance().CurrentQuestionNum() == ReviewQuestion)
        AppBoot::Review().ReviewInSelfApp_ios_appstore();
    AppPlayMgr::Instance().StartRecordNext10Click();
    NotifyMgr::Instance()->UpdateNotify(NotifyMgr::ReminderId, "动动手指，轻松赚钱！",
                                        "累了就来玩小游戏放松一下，还能赚点零花钱哦", ReminderDelay);
    // The counter is tested before it goes up, so the check runs at the first question of this
    // window, then at the seventh and the thirteenth.
    if (m_questionsShown++ % QuestionsPerInviteCheck == 0)
        ShareMgr::Instance()->TryGetRestoreSceneData();
}

// Without a streak the texts keep their old words, as both badges are hidden anyway. With a streak
// of 3 and the cash module off, the streak shows but its bonus does not.
void Game_PlayWindow::FreshInfo() {
    const bool hasStreak = m_continueNum > 0;
    if (hasStreak) {
        SetText("Txt_ContinueRight", TextOf(GameText::Streak, GameCtr::GetContinueNumStr(GameCtr::Red)));
        SetText("Txt_ContinueRightModify",
                TextOf(GameText::StreakBonus, GameCtr::GetContinueModifyStr(GameCtr::Red)));
    }
    ShowBadge("Txt_ContinueRight", hasStreak);
    ShowBadge("Txt_ContinueRightModify", hasStreak && Flows::IsCashModuleOn());
}

void Game_PlayWindow::ShowBadge(std::string_view label, bool isShown) {
    Text& text = GetText(label);
    text.SetEnabled(isShown);
    text.Object().Parent()->SetActive(isShown);
}

// Clears the last question first, whatever its type was: its melody stops and all three layouts
// go, so at most the one chosen below is visible.
void Game_PlayWindow::ShowQuestion() {
    StopMelody();
    for (const auto layout : {"Go_WordQuest", "Go_PhotoQuest", "Go_MusicQuest"})
        SetActive(layout, false);

    const GameCtr& quiz = GameCtr::Instance();
    switch (quiz.GetQuestionType()) {
        case QuestionType::Words: return ShowLayout("Go_WordQuest", "Txt_WordQuestDesc");
        case QuestionType::IMG:
            GetImage("Img_Photo")
                .SetSprite(Assets::Load<Sprite>(Format(PicturePath, quiz.GetQuestionAssets())));
            // An image without a sprite would be a white box.
            GetImage("Img_Photo").SetEnabled(GetImage("Img_Photo").GetSprite() != nullptr);
            // Otherwise the pictures of all the earlier questions would stay in memory.
            Assets::RemoveUnusedAssets();
            return ShowLayout("Go_PhotoQuest", "Txt_PhotoDesc");
        case QuestionType::Music: PlayMelody(); return ShowLayout("Go_MusicQuest", "Txt_MusciDesc");
    }
    // Each case above returns, so this is reached only with a type outside the three, and then no
    // layout is shown.
    FloatMessage::Show("葫芦哟马希啦思密达！你滴类型填错了思密达！");
}

// Background music is off for a music question, so that it does not play over the melody, and on
// for the other types. OnChoseAnswer turns it on again.
void Game_PlayWindow::ShowLayout(std::string_view layout, std::string_view label) {
    const GameCtr& quiz = GameCtr::Instance();
    CashMgr::Instance().SetQuestionType(quiz.GetQuestionType());
    AppBoot::Audio().SetIsBgmEnable(quiz.GetQuestionType() != QuestionType::Music);
    SetText(label, quiz.GetQuestionDesc());
    SetActive(layout, true);
}

// Both switches undo StopMelody, which ShowQuestion has called just before.
void Game_PlayWindow::PlayMelody() {
    m_music->SetEnabled(true);
    SetActive("Go_Musc", true);
    m_music->SetClip(Assets::Load<AudioClip>(Format(MelodyPath, GameCtr::Instance().GetQuestionAssets())));
    m_music->Play();
}

void Game_PlayWindow::StopMelody() {
    m_music->SetEnabled(false);
    SetActive("Go_Musc", false);
}

// Buttons count from 1 and answers from 0. With three answers, Btn_1 to Btn_3 take answers 0 to 2
// and Btn_4 is hidden.
void Game_PlayWindow::UpdateAnswer() {
    const std::vector<std::string> answers = GameCtr::Instance().GetAnswerList();
    for (int number = 1; number <= AnswerButtons; ++number) {
        const bool isOffered = number <= std::ssize(answers);
        SetActive(ButtonName(number), isOffered);
        if (isOffered)
            GetText(LabelName(number)).SetText(answers[static_cast<std::size_t>(number - 1)]);
    }
    m_canChose = true;
    SetActive("Trans_Right", false);
    SetActive("Trans_Wrong", false);
    SetActive("Go_AnswerGroup", true);
}

void Game_PlayWindow::OnChoseAnswer(int number) {
    // The exchange reads and clears the flag in one step, so a second press during the verdict
    // does nothing until UpdateAnswer sets it again.
    if (!std::exchange(m_canChose, false))
        return;
    AudioMgr::Sound_10();
    StopMelody();
    AppBoot::Audio().SetIsBgmEnable(true);
    SetActive("Img_QuestionMask", true);
    GetImage("Img_QuestionMask").SetEnabled(true);

    // The answer is judged by the label's text, not by its number, so a label must carry the
    // answer exactly as GameCtr gave it.
    const bool isRight = GameCtr::Instance().CheckAnswer(GetText(LabelName(number)).GetText());
    ShowMarker(isRight ? "Trans_Right" : "Trans_Wrong", GetGameObject(ButtonName(number)));
    if (isRight)
        OnRightAnswer();
    else
        OnWrongAnswer();
}

// One marker of each kind serves all the buttons by moving under the pressed one. Its position
// counts from the parent, so it is cleared after the move; as first sibling it lies beneath the
// button's other children.
void Game_PlayWindow::ShowMarker(std::string_view name, SceneObject& button) {
    SceneObject& marker = GetGameObject(name);
    marker.SetParent(&button);
    marker.SetAsFirstSibling();
    marker.Transform().SetAnchoredPosition({});
    marker.SetActive(true);
}

void Game_PlayWindow::OnRightAnswer() {
    // Stored before either way on, because UpdateQuestion reads the record again: a streak of 2 is
    // saved as 3 here and comes back as 3.
    QuizRecords::ContinueRightNum.Set(++m_continueNum);
    if (Flows::IsCashModuleOn())
        CashMgr::Instance().OnLevelSuccessOpen_GuoGuanHongBao({this, &Game_PlayWindow::UpdateQuestion});
    else
        MoveOnWith("答对了");
}

// With the cash module on this only opens the window, and leaves the streak and the question
// untouched. Otherwise the streak ends here, before the next question reads it.
void Game_PlayWindow::OnWrongAnswer() {
    if (Flows::IsCashModuleOn()) {
        UIManager::OpenUIWindow<Game_LostWindow>();
        return;
    }
    QuizRecords::ContinueRightNum.Set(0);
    MoveOnWith("答错了");
}

// The message and the wait share one duration, so the next question arrives as the verdict goes.
// Presses are ignored until then.
void Game_PlayWindow::MoveOnWith(std::string_view message) {
    FloatMessage::Show(message, VerdictSeconds);
    Flows::After(VerdictSeconds, {this, &Game_PlayWindow::UpdateQuestion});
}

} // namespace sorrelwick
