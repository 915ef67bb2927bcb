/*
 * Exercises the debug overlay by itself, on a bare kernel fixture without the game. The fixture
 * creates a debugger with a few commands of its own and a mask object, and the tests press, type,
 * hold and scroll as a user would. Results are read from two places: the controls and labels drawn
 * in the current frame, and the console lines. Taking lines from the console removes them, so each
 * exact list covers what was logged since the previous take of that type.
 */
#include "debug/overlay/Debugger.h"

#include "debug/info/Billboard.h"
#include "kernel/text/Format.h"
#include "platform/display/Screen.h"
#include "support/GuiPlayer.h"
#include "support/Player.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using namespace debugger;
using namespace testing;
using Texts = std::vector<std::string>;

/// A tab that logs what happens to it.
struct Spy final : IWindow {
    explicit Spy(std::string name) : name(std::move(name)) {}
    void OnWindowAwake(const WindowArgs&) override { Console::Log(name + " awake"); }
    void OnWindowEnter() override { Console::Log(name + " enter"); }
    void OnWindowExit() override { Console::Log(name + " exit"); }
    // Drawing goes to the GUI and not to the log, so the exact lists of enter and exit lines hold
    // however many frames pass.
    void OnWindowDraw() override { Gui::Current().Label(name + " drawn"); }

    std::string name;
};

// Puts three commands ahead of the inherited ones. They are chosen for their edge cases: one with
// a parameter that a button cannot supply, one that throws, and one with four parameter types.
class TestDebugger final : public Debugger {
public:
    using Debugger::Debugger;

    DebuggerType GetDebuggerType() override {
        using Button = DebuggerButtonDebugAttribute;
        using Code = DebuggerCodeDebugAttribute;
        using Select = DebuggerSelectDebugAttribute;
        DebuggerType type;
        // The code is registered with two spaces but typed as give_gold. The int makes the Button
        // and Select entries unusable, and pressing them has to end in a warning instead of a
        // call.
        type.Add<int>("Give", [](int gold) { Console::Log(Format("gave {0}", gold)); },
                      {Button{"first 5", 5}, Code{"give  gold", "加金币", 0}, Select{"give", 2000}});
        // The negative number sorts this button before those with 5, although it is registered
        // second.
        type.Add("Fail", [] { throw std::runtime_error("boom"); },
                 {Button{"minus 2", -2}, Code{"fail", "", 0}});
        // Shares the number 5 with the first command, so their order on screen shows that ties
        // keep the order of registration.
        type.Add<std::string, float, bool, int>("Mix",
                                                [](std::string a, float b, bool c, int d) {
                                                    Console::Log(Format("{0} {1} {2} {3}", a, b, c, d));
                                                },
                                                {Button{"second 5", 5}, Code{"mix", "", 0}});
        // Brings in the base commands; HelloWorld, which the tests press and type, comes from
        // here.
        type.Inherit(Debugger::GetDebuggerType());
        return type;
    }
};

class Overlay : public KernelFixture {
protected:
    void OnRunStarted() override {
        KernelFixture::OnRunStarted();
        // The asset folder is set before the debugger is created.
        UsePackagedFolder(SORRELWICK_ASSETS_DIR);
        mask = SceneObject::Create("Mask");
        tool =
            SceneObject::Create("Debugger").AddComponent<TestDebugger>(DebuggerSettings{.maskCanvas = mask});
        Step(3);
        // Startup lines are dropped so that the tests can match the log exactly.
        console.Take(LogType::Log);
    }

    void Open(std::initializer_list<std::string_view> tabs = {}) {
        tool->SetShowFullWindow(true);
        // The window needs a few frames after the switch before its tabs can be pressed.
        Step(4);
        for (const std::string_view tab : tabs)
            gui.Press(tab);
    }

    /// The console's list, without the times.
    static Texts Lines() {
        Texts lines;
        // Console entries are recognised by their time stamp, and cutting it out leaves any count
        // in front and the text behind. The "[12:00:" prefix ties this to the fixture's clock, so
        // a test running past that minute would find no lines.
        for (std::string line : GuiPlayer::Controls())
            if (const std::size_t time = line.find("[12:00:"); time != line.npos)
                lines.push_back(line.erase(time, std::size("[12:00:00.000]") - 1));
        return lines;
    }

    void Enter(std::string_view code) {
        gui.Type(code);
        gui.Press("Enter");
    }

    GuiPlayer gui{*this};
    Ref<Debugger> tool;
    Ref<SceneObject> mask;
};

TEST_F(Overlay, IconCountsMessagesAndExpandsToTabsThatSurviveClosing) {
    for (const LogType type : {LogType::Log, LogType::Error, LogType::Assert, LogType::Exception})
        Console::Write(type, "line");
    // Joining at once ensures that the warning has been written before the counters are read.
    std::thread([] { Console::Warning("from another thread"); }).join();
    console.Take(LogType::Exception);
    Wait(1);
    EXPECT_THAT(gui.Labels(), ElementsAre("30.00", "FPS"));
    // Each type was written once, so the 3 means that three types share a counter.
    EXPECT_THAT(gui.Controls(), ElementsAre("1", "0", "3"));
    EXPECT_NEAR(gui.AreaOf("30.00").x, 16.875, 1);
    EXPECT_NEAR(gui.AreaOf("30.00").Max().x, 101.25, 1);
    EXPECT_FALSE(mask->IsActiveSelf());

    gui.Press("3");
    EXPECT_TRUE(mask->IsActiveSelf());
    gui.Press("Debug");
    gui.Press("Select");
    gui.Press("Close");
    EXPECT_FALSE(tool->ShowFullWindow());
    EXPECT_FALSE(mask->IsActiveSelf());
    gui.Press("0");
    // The empty choice and Enter at the end belong to the Select page, so the window has reopened
    // on the page where it was closed.
    EXPECT_THAT(gui.Controls(), ElementsAre("Console", "Debug", "Billboard", "Window", "Close", "Button",
                                            "Code", "Select", "", "Enter"));
}

TEST_F(Overlay, PathsMakeNestedTabsAndTakenNamesAreRefused) {
    // The first three paths are accepted. "Console" is taken by a built-in tab, which cannot hold
    // "Console/inner" either, and "A/B" clashes with the group made by the first path. The
    // trailing slash in "slash/" stays part of the tab's name.
    for (const char* path : {"A/B/one", "A/B/two", "slash/", "Console", "Console/inner", "A/B"})
        tool->RegisterDebuggerWindow(path, std::make_shared<Spy>(path));
    EXPECT_THAT(console.Take(LogType::Log), SizeIs(6)) << "refused windows wake too";
    EXPECT_THAT(console.Take(LogType::Warning),
                ElementsAre("Console Window Already Registered", "Console Window Already Registered",
                            "B Window Already Registered"));
    EXPECT_EQ(ErrorOf([&] { tool->RegisterDebuggerWindow("", std::make_shared<Spy>("")); }),
              "Path is invalid.");
    EXPECT_EQ(ErrorOf([&] { tool->RegisterDebuggerWindow("C", nullptr); }), "Debugger window is invalid.");

    Open({"A", "two"});
    EXPECT_TRUE(gui.Sees("A/B/two drawn"));
    gui.Press("slash/");
    // Opening A enters its first tab, "one", before "two" is pressed. Leaving A for another top
    // tab also exits the nested tab that was open.
    EXPECT_THAT(console.Take(LogType::Log), ElementsAre("A/B/one enter", "A/B/one exit", "A/B/two enter",
                                                        "A/B/two exit", "slash/ enter"));
}

TEST_F(Overlay, ConsoleFiltersCollapsesSelectsAndCopies) {
    // Posted lines have the same stack however the compiler treats the loop.
    for (const ConsoleLine& line : {ConsoleLine{LogType::Warning, "重复"},
                                    {LogType::Warning, "重复"},
                                    {LogType::Error, "bad"},
                                    {LogType::Warning, "重复"}})
        Application::Post([line] { Console::Write(line.type, line.text); });
    Step();
    Console::Warning("重复");
    Open({"Collapse"});
    // Collapsing groups lines by text and stack and puts a group where its newest member stands.
    // Posted as 重复, 重复, bad, 重复, the three equal lines therefore come after bad.
    EXPECT_THAT(Lines(), ElementsAre("[1] bad ", "[3] 重复 ", "[1] 重复 "))
        << "the last came from another place";
    gui.Press("Collapse");

    gui.Press("重复");
    gui.Press("bad");
    gui.Press("COPY");
    // The copy holds the message, an empty line and the stack, which starts at the caller and
    // leaves out the console's own frames.
    EXPECT_THAT(Screen::Clipboard(), AllOf(StartsWith("bad\n\n"), HasSubstr("testing::Test::Run")));
    EXPECT_THAT(Screen::Clipboard(), Not(HasSubstr("sorrelwick::Console")));
    // Pressing the selected line again clears the selection, and the copy button goes with it.
    gui.Press("bad");
    EXPECT_FALSE(gui.Sees("COPY"));

    gui.Press("重复");
    // Three posted warnings and one direct one make 4. Hiding them drops the selected warning for
    // good: showing them again does not bring the selection back.
    gui.Press("Warning (4)");
    EXPECT_THAT(Lines(), ElementsAre("bad"));
    gui.Press("Warning (4)");
    EXPECT_FALSE(gui.Sees("COPY"));

    gui.Press("bad");
    gui.Press("Clear");
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_FALSE(gui.Sees("COPY"));
}

TEST_F(Overlay, ConsoleKeepsTheNewestHundredAndFollowsThemWhileLocked) {
    Console::Log("line 0");
    Open({"line 0"});
    for (int i = 1; i <= 100; ++i)
        Console::Log(Format("line {0}", i));
    Step(3);
    EXPECT_THAT(Lines(), AllOf(SizeIs(100), Not(Contains("line 0"))));
    EXPECT_FALSE(gui.Sees("COPY"));

    const Vector2 list = gui.AreaOf("line 99").Center();
    // While the lock is on, scrolling back has no lasting effect and the newest line stays in
    // view.
    gui.Scroll(list, 100);
    EXPECT_TRUE(gui.Sees("line 100"));
    gui.Press("Lock Scroll");
    gui.Scroll(list, 100);
    EXPECT_TRUE(gui.Sees("line 1"));
    EXPECT_FALSE(gui.Sees("line 100"));
}

TEST_F(Overlay, CensusShowsTheLargestObjectsAndMarksDuplicates) {
    // Root and its 349 children are the 350 objects expected below, so the mask must be gone at
    // once and not at the end of the frame.
    mask->DestroyImmediate();
    SceneObject& root = SceneObject::Create("Root");
    for (int i = 0; i < 349; ++i)
        SceneObject::Create(i < 3 ? "A twin" : Format("Leaf {0}", i), &root);
    Open({"Billboard"});
    const Texts facts = gui.Labels();
    EXPECT_THAT(facts, Contains("1080 x 1920 @ 60Hz"));
    // A value is drawn right after its label, hence the index of 1 from the label found.
    EXPECT_GT(std::stof(std::ranges::find(facts, "Total Allocated Memory:")[1]), 1);

    gui.Scroll(gui.AreaOf("Device").Center(), -100);
    gui.Press("Current SceneObjects in Hierarchy");
    const Texts labels = gui.Labels();
    const auto header = std::ranges::find(labels, "SceneObject Name");
    // Three columns for a heading and 300 rows: the table stops at 300 although 350 objects were
    // counted.
    ASSERT_EQ(labels.end() - header, 3 * 301);
    EXPECT_THAT(header[-1], MatchesRegex(R"(350 SceneObjects \(.* KB\) obtained at 2026-03-02 12:00:.., )"
                                         R"(while 2 SceneObjects \(.*\) might be duplicated\.)"));
    // Index 3 is the first cell below the three headings.
    EXPECT_EQ(header[3], "Root");
    // Of the three twins, one counts as the original and two are marked, which agrees with the 2
    // in the summary.
    EXPECT_THAT(Gui::Current().Items(),
                Contains(Field(&GuiItem::text, "<color=yellow>A twin</color>")).Times(2));
}

// The unit is chosen before rounding, so one byte less than 1 GB reads 1024.00 MB. 1,572,864 /
// 1,048,576 gives 1.50 MB. TB is the last unit, so 2^50 stays at 1024.00 TB, and a negative size
// stays in bytes.
TEST(SizeText, ChangesUnitAtEachPowerOf1024) {
    for (const auto& [size, text] : {std::pair<std::int64_t, const char*>{-5, "-5 Bytes"},
                                     {1023, "1023 Bytes"},
                                     {1024, "1.00 KB"},
                                     {1'572'864, "1.50 MB"},
                                     {(1LL << 30) - 1, "1024.00 MB"},
                                     {1LL << 30, "1.00 GB"},
                                     {1LL << 50, "1024.00 TB"}})
        EXPECT_EQ(Billboard::GetSizeString(size), text);
}

TEST_F(Overlay, HeldButtonsStepSizeAndScaleOncePerFrameWithinLimits) {
    Open({"Window"});
    const Rect before = tool->WindowRect();
    // The last argument of Hold picks among buttons with the same label: 0 is the width, 1 the
    // height and 2 the scale. Ten frames at one unit each take the width from 640 to 630.
    gui.Hold("-", 10);
    gui.Hold("+", 5, 1);
    EXPECT_EQ(tool->WindowRect(), (Rect{0, 200, 630, before.height + 5}));

    gui.Press("0.5x");
    gui.Hold("+", 2, 2);
    // Two frames at 0.01 each lead from 0.5 to 0.52. Five frames back would reach 0.47, but the
    // scale stops at 0.5.
    EXPECT_FLOAT_EQ(tool->WindowScale(), 0.52f);
    gui.Hold("-", 5, 2);
    EXPECT_EQ(tool->WindowScale(), 0.5f);

    // Placed close to both limits: 1058 + 5 would be 1063 but stops at 1060, and 102 - 5 would be
    // 97 but stops at 100.
    tool->SetWindowRect({0, 200, 1058, 102});
    Step(3);
    gui.Hold("+", 5);
    EXPECT_EQ(tool->WindowRect().width, 1060);
    gui.Hold("-", 5, 1);
    EXPECT_EQ(tool->WindowRect().height, 100);
}

TEST_F(Overlay, ButtonsAndListRunCommandsInOrderOfPriority) {
    Open({"Debug"});
    const Texts controls = gui.Controls();
    EXPECT_THAT(Texts(controls.begin() + 8, controls.end()),
                ElementsAre("minus 2", "first 5", "second 5", "HelloWorld"));
    for (const char* label : {"minus 2", "first 5", "HelloWorld", "Select", "Enter", "", "give", "Enter"})
        gui.Press(label);
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre("boom"));
    // One line comes from the button, the other from the Select page, where the first Enter is
    // pressed before "give" is chosen.
    EXPECT_THAT(console.Take(LogType::Log), ElementsAre("HelloWorld", "HelloWorld"));
    EXPECT_THAT(
        console.Take(LogType::Warning),
        ElementsAre("Give Method has unwanted parameters, should not be registered as button, RETURN.",
                    "Give Method has unwanted parameters, should not be registered as Select, RETURN."));
}

TEST_F(Overlay, TypedCodesAreAnsweredBeforeTheyRun) {
    // Outer blanks are trimmed, a full-width space separates like a normal one, and "+100" is read
    // as 100. Names depend on letter case while TRUE does not. With several bad arguments the
    // first is reported, and 2147483648 is one more than an int can hold. The throwing command is
    // announced as successful first, since that line is logged before the call.
    const std::pair<const char*, Texts> cases[] = {
        {"   ", {}},
        {" HelloWorld ", {"Apply Code: [HelloWorld] Successful.", "HelloWorld"}},
        {"give_gold　 +100", {"Apply Code: [give_gold　 +100] Successful.", "gave 100"}},
        {"mix 灯 1.5 TRUE -3", {"Apply Code: [mix 灯 1.5 TRUE -3] Successful.", "灯 1.5 True -3"}},
        {"helloworld", {"No Such Code"}},
        {"give_gold", {"Wrong Code, Reason: Number of Parameters"}},
        {"give_gold 12x", {"The 1st parameter should be int"}},
        {"mix a b c d", {"The 2nd parameter should be float"}},
        {"mix a 1 yes d", {"The 3rd parameter should be bool"}},
        {"mix a 1 true 2147483648", {"The 4th parameter should be int"}},
        {"fail", {"Apply Code: [fail] Successful.", "Apply Code: [fail] Failed: boom"}}};
    Open({"Debug", "Code"});
    for (const auto& [code, logged] : cases) {
        Enter(code);
        EXPECT_EQ(console.Take(LogType::Log), logged) << code;
        // The clipboard keeps the text as typed, blanks included, even when nothing ran.
        EXPECT_EQ(Screen::Clipboard(), code);
    }
    EXPECT_TRUE(gui.Sees("Failed: boom"));
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre("boom"));
    // The four come from the arguments that fail to convert; an unknown code or a wrong number of
    // parameters adds no warning.
    EXPECT_THAT(console.Take(LogType::Warning), AllOf(SizeIs(4), Each(StartsWith("Exception is : "))));
}

TEST_F(Overlay, CodeWindowSuggestsWordsAndWalksItsHistory) {
    Open({"Debug", "Code"});
    // GIVE, which begins the code, matches despite its case, while GOLD from the middle does not.
    for (const auto& [typed, isSuggested] : {std::pair{"GOLD", false}, {"gold", true}, {"GIVE", true}}) {
        gui.Press("Clear");
        gui.Type(typed);
        EXPECT_EQ(gui.Sees("加金币"), isSuggested) << typed;
    }
    gui.Press("give_gold");
    EXPECT_EQ(gui.Field(), "give_gold");
    EXPECT_FALSE(gui.Sees("加金币"));

    // Picking a suggestion leaves the field open for typing, so this appends the argument to
    // give_gold.
    gui.Type(" 7");
    Player(*this).PressKey(Key::Enter);
    EXPECT_THAT(console.Take(LogType::Log), Contains("gave 7"));
    Enter("b");
    // Codes that fail are remembered too, so "b" comes back first. A further step back at the
    // oldest entry stays there.
    for (const auto& [arrow, recalled] :
         {std::pair{"<-", "b"}, {"<-", "give_gold 7"}, {"<-", "give_gold 7"}, {"->", "b"}}) {
        gui.Press(arrow);
        EXPECT_EQ(gui.Field(), recalled);
    }
}

} // namespace
} // namespace sorrelwick::test
