/*
 * Checks message boxes, which block the windows until answered, and floating messages, which pass
 * by without catching clicks. Answers and completions are collected by callbacks, and waits let
 * the entering, rising and fading run their course. Boxes and messages are reused after they hide,
 * so many checks ask that an old instance comes back clean and that no callback runs twice. The
 * last test takes pictures of the themed pages and popups.
 */
#include "Probes.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/input/EventSystem.h"
#include "ui/popup/FloatMessage.h"
#include "ui/popup/MessageBox.h"

#include <set>

namespace sorrelwick::test {
namespace {

class Popups : public ProbeFixture {
protected:
    // The callback is bound to this fixture and notes true for Ok and false for No.
    ActionOf<bool> Recording() {
        return {this, [this](bool isOk) { answers.push_back(isOk); }};
    }

    std::vector<bool> answers;
};

TEST_F(Popups, ABoxBlocksTheWindowsAndIsAnsweredOnce) {
    Open<Probe_Window>();
    MessageBox& box = MessageBox::Show("提示", "请检查网络连接状态", Recording(), "重试", "退出");
    Wait(0.3);
    EXPECT_EQ(player.ReadAll("MessageBox"), "提示\n请检查网络连接状态\n退出\n重试\n");
    EXPECT_FALSE(player.CanTap("Probe_Window/Btn_Ok"));
    const Vector2 ok = player.CenterOf(player.Get("MessageBox/Ok"));
    player.TapAt(ok);
    // The second tap goes to the same point while the box is leaving. It must neither answer again
    // nor reach the window underneath.
    player.TapAt(ok);
    Wait(0.3);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_TRUE(player.CanTap("Probe_Window/Btn_Ok"));

    EXPECT_EQ(&MessageBox::Show("", "", Recording()), &box);
    Wait(0.3);
    player.Tap("MessageBox/No");
    MessageBox::Show("", "", Recording());
    Wait(0.3);
    MessageBox::CloseAll();
    player.Tap("MessageBox/Ok");
    // The third box was closed by CloseAll, which gives no answer, and the tap on its place adds
    // none.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Popups, TheStyleChoosesTheParts) {
    using enum MessageBoxShowStyle;
    const std::pair<MessageBoxShowStyle, const char*> cases[] = {{Default, "题\n文\n取消\n确定\n"},
                                                                 {Title_Ok, "题\n确定\n"},
                                                                 {Content_Ok, "文\n确定\n"},
                                                                 {ShowOkNo, "取消\n确定\n"},
                                                                 {{}, ""}};
    for (const auto& [style, texts] : cases) {
        MessageBox::Show("题", "文", {}, "确定", "取消", style);
        EXPECT_EQ(player.ReadAll("MessageBox"), texts);
        // Disposing of the box makes the next style start from a new one. It also has to release
        // the escape key, which is checked after the loop.
        MessageBox::Dispose();
    }
    EXPECT_TRUE(UIManager::Instance()->IsEscapeWork());
}

TEST_F(Popups, OneEscapeAnswersEveryBoxButNoWindowAndNoBoxThatItBroughtUp) {
    auto& window = Open<Probe_Window>();
    MessageBox::Show("一", "", Recording());
    // This answer brings up a new box during the same key press. That box must stay open, so the
    // recorded answers hold one false until its own Ok is tapped.
    MessageBox::Show("二", "", {this, [this](bool) { MessageBox::Show("重试", "", Recording()); }});
    Wait(0.3);
    player.PressBack();
    EXPECT_THAT(answers, ElementsAre(false));
    Wait(1);
    EXPECT_EQ(player.Read("MessageBox/Title"), "重试");
    player.Tap("MessageBox/Ok");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(window.IsOpen());

    player.PressBack();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Popups, AMessageRestsRisesAndFadesAndCatchesNoClick) {
    Open<AnimatedProbe>();
    int completions = 0;
    FloatingText* message = FloatMessage::Show("提现成功", 2, [&] { ++completions; });
    SceneObject& content = player.Get("FloatMessage/Content");
    const float start = content.Transform().LocalPosition().y;
    Wait(0.9);
    // The message rests first: after 0.9 seconds it has not moved at all.
    EXPECT_EQ(content.Transform().LocalPosition().y, start);
    EXPECT_FALSE(EventSystem::RaycastAll(player.CenterOf(content)).front()->IsInside(content));
    Wait(1.2);
    EXPECT_NEAR(content.Transform().LocalPosition().y, start + 150, 10);
    // At 2.1 seconds the duration of 2 is over, so the completion has run while the message is
    // still fading out. It is hidden by 2.4.
    EXPECT_EQ(completions, 1);
    EXPECT_LT(content.RequireComponent<CanvasGroup>().Alpha(), 1);
    Wait(0.3);
    EXPECT_FALSE(message->IsVisible());

    EXPECT_EQ(FloatMessage::Show("提现成功"), message);
    // The reused instance must have lost the height and transparency with which it left.
    EXPECT_EQ(content.Transform().LocalPosition().y, start);
    EXPECT_EQ(content.RequireComponent<CanvasGroup>().Alpha(), 1);
}

TEST_F(Popups, AMessageWithAViewLeavesWithThatAndDoesNotRise) {
    UIManager::UICustomPath()["FloatMessage"] = UIManager::TemplatePath("ViewFloat");
    FloatingText* message = FloatMessage::Show("甲");
    Wait(1.9);
    EXPECT_EQ(player.Get("ViewFloat/Content").Transform().LocalPosition().y, 0);
    Wait(0.5);
    // After 2.4 seconds, when the plain message above was already hidden, this one is still
    // leaving with its own animation. It is gone by 3.2.
    EXPECT_TRUE(message->IsVisible());
    Wait(0.8);
    EXPECT_FALSE(message->IsVisible());
    EXPECT_EQ(FloatMessage::Show("乙"), message);
    EXPECT_EQ(player.ReadAll("FloatMessageRoot"), "乙\n");
}

TEST_F(Popups, EachChannelShowsItsLatestMessageAndDropsQuickRepeats) {
    EXPECT_NE(FloatMessage::Show("甲"), nullptr);
    // A repeat of the channel's latest text at the same moment is dropped and returns null. The
    // other channel keeps its own record, and 甲 is accepted again once 乙 has come between.
    EXPECT_EQ(FloatMessage::Show("甲"), nullptr);
    EXPECT_NE(AnotherFloatMessage::Show("甲"), nullptr);
    EXPECT_NE(FloatMessage::Show("乙"), nullptr);
    EXPECT_NE(FloatMessage::Show("甲"), nullptr);
    // With the clock set back the elapsed time is negative. That must not count as a quick repeat,
    // or messages could be swallowed until the clock caught up.
    Clock().SetUtcMilliseconds(Clock().UtcMilliseconds() - 1);
    EXPECT_NE(FloatMessage::Show("甲"), nullptr);
    Wait(0.31);
    EXPECT_NE(FloatMessage::Show("甲"), nullptr);
    EXPECT_EQ(player.ReadAll("FloatMessageRoot"), "甲\n");
    EXPECT_EQ(player.ReadAll("AnotherFloatMessageRoot"), "甲\n");
}

TEST_F(Popups, ACompletionThatShowsAMessageRunsOnceAndNothingIsPooledTwice) {
    int completions = 0;
    const Action showAnother = [&] { FloatMessage::Show(Format("之后{0}", ++completions)); };
    FloatMessage::Show("到时", 0.5f, showAnother);
    Wait(1);
    EXPECT_EQ(player.ReadAll("FloatMessageRoot"), "之后1\n");
    FloatMessage::Show("被替换", 2, showAnother);
    FloatMessage::Show("最新");
    EXPECT_EQ(player.ReadAll("FloatMessageRoot"), "最新\n");
    Wait(3);
    // One completion came from the message that ran out and one from the message that was
    // replaced. Neither may run again during the wait.
    EXPECT_EQ(completions, 2);

    std::set<FloatingText*> instances;
    for (int i = 0; i < 8; ++i)
        instances.insert(FloatMessage::Show(Format("{0}", i)));
    // An instance that had been put into the pool twice would be handed out twice, and the set
    // would hold fewer than eight.
    EXPECT_EQ(instances.size(), 8u);
    FloatMessage::Dispose();
    Wait(3);
    EXPECT_THAT(player.Get("FloatMessageRoot").Children(), IsEmpty());
}

TEST_F(Popups, TheThemeAndThePopupsSitForTheirPictures) {
    Open("KitPage");
    EXPECT_TRUE(player.CanTap("Btn_Back"));
    player.Screenshot("ui_kit_page");
    for (const auto& [name, picture] :
         {std::pair("KitDialog", "ui_kit_dialog"), {"KitPacket", "ui_kit_packet"}}) {
        UIWindowBase& window = Open(name);
        EXPECT_TRUE(player.CanTap("Btn_Close") && player.CanTap("Btn_Take"));
        player.Screenshot(picture);
        UIManager::CloseUIWindow(window, false);
    }

    FloatMessage::Show("数据请求失败，请重试");
    AnotherFloatMessage::Show("QA:这是一条很长的调试消息，一行放不下的时候会自动换到下一行");
    Step();
    player.Screenshot("ui_float_messages");
    Wait(3);
    MessageBox::Show("提示", "当前网络不佳，请检查网络后再连接。已经答对的题目不会丢失。", {}, "重新连接");
    Wait(0.3);
    // No text was given for the second button, yet both must be there and within reach.
    EXPECT_TRUE(player.CanTap("MessageBox/Ok") && player.CanTap("MessageBox/No"));
    player.Screenshot("ui_message_box");
}

} // namespace
} // namespace sorrelwick::test
