/*
 * Plays the game at random, as a restless player would. Act picks one habit by weight, while
 * SeekQuestion heads for the next question by way of known buttons and the back key. The habits
 * draw their choices from the shared dice, announce what they are about to do, and then feed input
 * events and run frames through the journey. Most of them choose from Pressable, which lists the
 * controls that a tap would really reach, and many fall back to TapControl when their own target
 * is absent.
 */
#include "journeys/monkey/Monkey.h"

#include "game/GameCtr.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/display/Screen.h"
#include "platform/loop/FrameTime.h"
#include "platform/widgets/InputField.h"
#include "ui/window/UIWindowBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace sorrelwick::test {
namespace {

using Kind = InputEvent::Kind;

// Besides plain numbers, these try what parsers and formatters trip over: format placeholders,
// path and query characters, unclosed tags, quotes and control characters, bytes that are not
// valid UTF-8, and a number too long for any built-in integer.
constexpr std::string_view Texts[] = {"0",
                                      "1234",
                                      "100000",
                                      "-1",
                                      " ",
                                      "张三",
                                      "😀",
                                      "{0}{1",
                                      "%s%n&a=b#/../",
                                      "<color=#f00><b></size>",
                                      "\"\\\n\t",
                                      "\xff\xe4\xb8",
                                      "11010120200101000X",
                                      "99999999999999999999999999999999999999999999"};
constexpr Key EditKeys[] = {Key::Enter, Key::Tab,   Key::Backspace, Key::Delete,
                            Key::Left,  Key::Right, Key::Home,      Key::End};
constexpr std::string_view WaysOn[] = {
    "Ok",        "Btn_Agree", "Btn_NoUpdate", "Btn_Update",  "Btn_WX",           "Btn_Allow", "Btn_Close",
    "Btn_close", "Btn_Back",  "Btn_Skip",     "Btn_restart", "Btn_PuTongLingQu", "Btn_DaTi"};

/// The main window's ways into the features, which its tab bar and header would otherwise crowd out.
constexpr std::string_view Features[] = {
    "Btn_DaiLingQu", "Btn_MeiRiChouJiang", "Btn_MeiRiLingQian", "Btn_ChuXuGuan",
    "Btn_FenXiang",  "Btn_XingYun",        "Btn_TiXianTop",     "Btn_YoungAgeLimit",
    "Btn_RenWu",     "Btn_TiXianDown",     "Btn_More"};
constexpr double LongestAdSeconds = 8;

// Runs no frame, so several events can be fed into the same one; the caller has to step.
void Feed(Kind kind, Vector2 position) {
    Input::Current().Feed({kind, position});
}

bool IsQuitPromptUp() {
    return Player::Sees("ReadyQuitWindow");
}

/// The window that a control belongs to, or for a stand-in's screen its root.
SceneObject& WindowOf(SceneObject& control) {
    if (auto* window = control.GetComponentInParents<UIWindowBase>())
        return window->Object();
    SceneObject* root = &control;
    while (root->Parent())
        root = root->Parent();
    return *root;
}

} // namespace

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 205, so TapControl is drawn a little under half the time, and runs
    // more often still because other habits fall back to it.
    static constexpr Habit Habits[] = {
        {100, &Monkey::TapControl}, {14, &Monkey::TapTwice},      {6, &Monkey::TapTwoInOneFrame},
        {10, &Monkey::TapAnywhere}, {16, &Monkey::AnswerRight},   {8, &Monkey::Drag},
        {2, &Monkey::TurnWheel},    {10, &Monkey::FillForm},      {3, &Monkey::TypeAnything},
        {10, &Monkey::PressBack},   {2, &Monkey::LeaveAndReturn}, {4, &Monkey::Linger},
        {12, &Monkey::TapFeature},  {8, &Monkey::WatchAd}};
    (this->*m_dice.PickByWeight(Habits).act)();
    // One act in three is followed at once by the next, with no idle time between them.
    if (!m_dice.OneIn(3))
        Idle(m_dice.Between(0, FrameTime::LongestScaledStep));
}

void Monkey::SeekQuestion() {
    std::vector<SceneObject*> ways = Pressable();
    // Four times in five only the known ways on are kept; otherwise any control will do, which
    // helps out of a window that has none of them.
    if (!m_dice.OneIn(5))
        std::erase_if(ways, [](SceneObject* way) { return std::ranges::count(WaysOn, way->Name()) == 0; });

    if (!ways.empty() && !m_dice.OneIn(8)) {
        Tap(*m_dice.Pick(ways));
    } else if (!IsQuitPromptUp()) {
        m_announce("back");
        m_player.PressBack();
    }
    Idle(0.6);
}

void Monkey::AnswerRight() {
    if (!GamePlayer::CanAnswer())
        return TapControl();
    // The right answer is found by its text on the button. If no label matches, the first button
    // is tapped so that the question still gets an answer.
    for (int number = 1; number <= 4; ++number) {
        const std::string label = fmt::format("Game_PlayWindow/Txt_Btn{}Desc", number);
        if (Player::Sees(label) && Player::Read(label) == GameCtr::Instance().GetRightAnswer())
            return Tap(Player::Get(fmt::format("Game_PlayWindow/Btn_{}", number)));
    }
    Tap(Player::Get("Game_PlayWindow/Btn_1"));
}

void Monkey::Idle(double seconds) {
    // Long waits are cut into frames of at most LongestScaledStep: two and a half times that
    // length makes two full frames and a half one. The clock is moved by the frame's length less
    // FrameSeconds, which is left to Step. Even the shortest wait costs one whole step, and a wait
    // of zero costs none.
    for (; seconds > 0; seconds -= FrameTime::LongestScaledStep) {
        const double frame = std::min<double>(seconds, FrameTime::LongestScaledStep);
        m_journey.Clock().Advance(std::max(0.0, frame - RunFixture::FrameSeconds));
        m_journey.Step();
    }
}

std::vector<SceneObject*> Monkey::Pressable() {
    std::vector<SceneObject*> controls;
    for (const CanvasItem& item : CanvasSystem::Current().Items())
        if (item.graphic->IsRaycastTarget() && item.graphic->Object().GetComponent<IPressHandler>())
            controls.push_back(&item.graphic->Object());
    // A control stays only if a press at its centre would land on it, so one covered by another
    // window is dropped, even if its edge still shows. The pointers are plain, so use them before
    // the next frame, which may destroy their objects.
    std::erase_if(controls, [](const SceneObject* control) {
        return EventSystem::PressTargetAt(Player::CenterOf(*control)) != control;
    });
    return controls;
}

Vector2 Monkey::AnyPoint() {
    return {m_dice.Between(0, Screen::Size().x), m_dice.Between(0, Screen::Size().y)};
}

void Monkey::Tap(const SceneObject& control) {
    m_announce("tap " + control.Path());
    // Taken once, before any frame runs, as the step between press and release may move or destroy
    // the control. Three times in four there is no such step, and both events fall into one frame.
    const Vector2 point = Player::CenterOf(control);
    Feed(Kind::PointerDown, point);
    if (m_dice.OneIn(4))
        m_journey.Step();
    Feed(Kind::PointerUp, point);
    m_journey.Step();
}

void Monkey::TapControl() {
    std::vector<SceneObject*> controls = Pressable();
    // Mostly one of the window on top, where the way on lies; below it, a tap mostly does what it did before.
    if (!controls.empty() && !m_dice.OneIn(3)) {
        // Relies on Pressable keeping the order of the canvas items, in which the last belongs to
        // the window on top.
        const SceneObject* top = &WindowOf(*controls.back());
        std::erase_if(controls, [&](SceneObject* control) { return &WindowOf(*control) != top; });
    }
    if (!controls.empty())
        return Tap(*m_dice.Pick(controls));
    TapAnywhere();
    Idle(0.6);
}

void Monkey::TapFeature() {
    std::vector<SceneObject*> features = Pressable();
    // The window is checked as well as the name, so a button of the same name elsewhere does not
    // count as a feature.
    std::erase_if(features, [](SceneObject* control) {
        return std::ranges::count(Features, control->Name()) == 0 ||
               WindowOf(*control).Name() != "Game_MainWindow";
    });
    if (features.empty())
        return TapControl();
    Tap(*m_dice.Pick(features));
}

void Monkey::WatchAd() {
    const std::string_view ad = Player::Sees("AdVideo") ? "AdVideo" : Player::Sees("AdCard") ? "AdCard" : "";
    if (ad.empty())
        return TapControl();
    m_announce(fmt::format("watch {} to the end", ad));
    const std::string close = fmt::format("{}/Btn_Close", ad);
    // Looks every half second, at most 16 times. An ad that never offers its close button is left
    // as it is, so the monkey cannot get stuck on it.
    for (double waited = 0; waited < LongestAdSeconds && !Player::CanTap(close); waited += 0.5)
        Idle(0.5);
    if (Player::CanTap(close))
        Tap(Player::Get(close));
}

void Monkey::TapTwice() {
    TapControl();
    m_announce("tap there again");
    // Goes to the same point and not to the same control, so it hits whatever the first tap has
    // brought there.
    m_player.TapAt(Input::Current().PointerPosition());
}

void Monkey::TapTwoInOneFrame() {
    const auto controls = Pressable();
    if (controls.empty())
        return TapAnywhere();
    // No frame runs after the first tap's events, so the game gets them together with the start of
    // the next deed. The second pick may be the same control again.
    const SceneObject& first = *m_dice.Pick(controls);
    m_announce("in the same frame as the next, tap " + first.Path());
    Feed(Kind::PointerDown, Player::CenterOf(first));
    Feed(Kind::PointerUp, Player::CenterOf(first));
    if (m_dice.OneIn(3))
        PressBack();
    else
        Tap(*m_dice.Pick(controls));
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    m_announce(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    m_player.TapAt(point);
}

void Monkey::Drag() {
    const Vector2 from = AnyPoint();
    // Reaches a fifth of the screen beyond each edge: on a width of 1000, the end lies between
    // -200 and 1200.
    const Vector2 to = AnyPoint() * 1.4f - Screen::Size() * 0.2f;
    m_announce(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    m_player.TouchDown(from);
    m_player.TouchMove((from + to) * 0.5f);
    if (m_dice.OneIn(8))
        PressBack();
    // Fed without a step between them, so the last move and the release arrive in one frame. One
    // drag in eight is cancelled instead of released.
    Feed(Kind::PointerMove, to);
    Feed(m_dice.OneIn(8) ? Kind::PointerCancel : Kind::PointerUp, to);
    m_journey.Step();
}

void Monkey::TurnWheel() {
    m_announce("wheel");
    Input::Current().Feed({.kind = Kind::Wheel, .position = AnyPoint(), .wheel = {0, m_dice.Between(-9, 9)}});
    m_journey.Step();
}

void Monkey::FillForm() {
    // Tapping and typing run frames in which the game may close the form, so the fields and the
    // form are held by Ref and checked again before use.
    std::vector<Ref<InputField>> fields;
    for (SceneObject* control : Pressable())
        if (auto* field = control->GetComponent<InputField>())
            fields.emplace_back(field);
    if (fields.empty())
        return TapControl();

    const Ref<SceneObject> form{&WindowOf(fields.front()->Object())};
    for (const Ref<InputField>& field : fields) {
        if (!field)
            continue;
        const std::string entry = SensibleEntry(field->Object().Name());
        Tap(field->Object());
        m_announce("replace the text by " + entry);
        // The tap may leave the caret anywhere, and Backspace deletes only what is before it, so
        // the caret goes to the end first. Up to 64 characters are cleared.
        Input::Current().Feed({.kind = Kind::KeyDown, .key = Key::End});
        for (int i = 0; i < 64; ++i)
            Input::Current().Feed({.kind = Kind::KeyRepeat, .key = Key::Backspace});
        m_player.Type(entry);
    }
    // And mostly sends it.
    if (m_dice.OneIn(3) || !form)
        return;
    // Listed afresh, since frames have run since the first list. Whatever is left in the form may
    // be tapped, so this can also close it instead of sending it.
    std::vector<SceneObject*> others = Pressable();
    std::erase_if(others, [&](SceneObject* control) {
        return control->GetComponent<InputField>() || &WindowOf(*control) != form.Get();
    });
    if (!others.empty())
        Tap(*m_dice.Pick(others));
}

std::string Monkey::SensibleEntry(std::string_view field) {
    if (m_dice.OneIn(6))
        return std::string(m_dice.Pick(Texts));
    if (field == "Input_phone" || field == "Input_PhoneNum")
        return "13812345678";
    // The code is read from the server's own account, as a player would read it from the message.
    // With the server down, a made-up one has to do.
    if (field == "Input_yanzheng" || field == "Input_code")
        return m_journey.IsServerUp() ? m_journey.Server().ReadPlayer().ticket.code : "0000";
    if (field == "Input_ID")
        return fmt::format("110101{}03070000", m_dice.Pick(std::array{1990, 2009, 2014, 2020}));
    return field == "Input_Name" ? "张三" : "100000";
}

void Monkey::TypeAnything() {
    const std::string text(m_dice.Pick(Texts));
    const Key key = m_dice.Pick(EditKeys);
    m_announce(fmt::format("type {:?} and key {}", text, static_cast<int>(key)));
    // No field is tapped first, so the text goes to whatever has the focus, or to nothing. One
    // time in three it comes as a composition and not as finished text.
    Input::Current().Feed({.kind = m_dice.OneIn(3) ? Kind::Composition : Kind::Text, .text = text});
    m_player.PressKey(key);
}

void Monkey::PressBack() {
    // The second press quits, and a start takes long.
    if (IsQuitPromptUp() && !m_dice.OneIn(8))
        return TapAnywhere();
    m_announce("back");
    m_player.PressBack();
}

void Monkey::LeaveAndReturn() {
    // The longest absence is 25 hours, so the date is sure to change while the game is away.
    const double seconds = m_dice.Pick(std::array{0.1, 3.0, 7.0, 70.0, 90'000.0});
    m_announce(fmt::format("background for {} s", seconds));
    Application& app = m_journey.App();
    // Focus goes before the pause and comes back after it. The clock moves between two steps taken
    // while paused, so the whole absence passes in the background.
    app.SetFocused(false);
    app.SetPaused(true);
    m_journey.Step();
    m_journey.Clock().Advance(seconds);
    m_journey.Step();
    app.SetPaused(false);
    app.SetFocused(true);
}

void Monkey::Linger() {
    // Long enough, at times, for what comes to a player who does nothing.
    const float seconds = m_dice.Between(1, 10);
    m_announce(fmt::format("wait {:.1f} s", seconds));
    // Unlike the single jump in LeaveAndReturn, this passes in many short frames, so the game's
    // timers can come due one after another.
    Idle(seconds);
}

} // namespace sorrelwick::test
