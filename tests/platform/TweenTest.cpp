/*
 * Starts tweens on one object, lets game time pass with Wait or Step and looks at the values that
 * result. A tween belongs to a target and a property, and it ends by running out, by being killed
 * or by giving way to a newer one. The completions counter shows which of these endings called
 * back.
 */
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"
#include "support/RunFixture.h"

namespace sorrelwick::test {
namespace {

class TweenTest : public RunFixture {
protected:
    Action Count() {
        return {this, [this] { ++completions; }};
    }

    SceneObject& object = SceneObject::Create("Mover");
    // Members are initialised in the order of their declaration, so this has to follow the object.
    RectTransform& transform = object.Transform();
    int completions = 0;
};

TEST(Ease, CurvesHaveTheirKnownValuesAndNoJumps) {
    // An OutIn curve is two halves: at 0.25 it is half of OutQuad at 0.5, so 0.75 / 2 = 0.375.
    // InOutQuart there is 8 * 0.25^4 = 0.03125.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutInQuad, 0.25f, 0.375f},
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0877f},      {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const auto& [ease, time, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, time), expected, 1e-4) << static_cast<int>(ease);

    // The sweep runs a little past both ends, where a curve that misses 0 or 1 would jump. It
    // counts through the enum, so a curve placed after OutInBounce would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutInBounce); ++ease)
        for (float time = -0.01f; time < 1.01f; time += 0.001f)
            ASSERT_NEAR(Evaluate(Ease(ease), time), Evaluate(Ease(ease), time + 0.001f), 0.01) << ease;
}

TEST_F(TweenTest, WaitsOutItsDelayOnScaledTimeAndEndsExactly) {
    const Tween tween = Tweens::LocalY(transform, 200.1f, 1, {.delay = 0.5f, .onComplete = Count()});
    // The tween is still waiting, so it takes its start from this 100 and not from the value at
    // its creation. It moves y alone and leaves x at 5. After half its time the default ease has
    // gone three quarters of the way, to about 175.
    transform.SetLocalPosition({5, 100, 0});
    Wait(1);
    EXPECT_NEAR(transform.LocalPosition().y, 175, 0.2);

    FrameTime::SetScale(0);
    Wait(2);
    EXPECT_TRUE(tween.IsActive());
    FrameTime::SetScale(1);
    Wait(2);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{5, 200.1f, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyWins) {
    Tweens::AnchoredPosition(transform, {900, 900}, 5, {.onComplete = Count()});
    Tweens::AnchoredX(transform, 10, 0.2f);
    Tweens::AnchoredY(transform, 20, 0.2f);
    Tweens::Scale(transform, Vector3::All(2), 0);
    // The wait outlasts the first tween's five seconds, so it would have moved the object to 900
    // and called back if it were still alive.
    Wait(6);
    EXPECT_EQ(transform.AnchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(transform.LocalScale(), Vector3::All(2));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    const Tween abandoned = Tweens::AnchoredX(transform, 10, 1, {.onComplete = Count()});
    Tweens::AnchoredY(transform, 20, 1, {.delay = 3, .onComplete = Count()});
    abandoned.Kill();
    // Completing jumps to the end value even during the delay. The tween killed before it left x
    // at 0, and killing that one again does nothing.
    Tween::KillAll(transform, TweenEnd::Complete);
    abandoned.Kill(TweenEnd::Complete);
    EXPECT_EQ(transform.AnchoredPosition(), (Vector2{0, 20}));
    Wait(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongLoopsComeBack) {
    Tweens::AnchoredX(
        transform, 90, 1,
        {.ease = Ease::Linear, .loops = 2, .loopKind = LoopKind::PingPong, .onComplete = Count()});
    // Forty steps of a thirtieth of a second are 1.33 seconds, a third of the way back: 90 - 30 =
    // 60.
    Step(40);
    EXPECT_NEAR(transform.AnchoredPosition().x, 60, 0.01);
    Wait(1);
    EXPECT_EQ(transform.AnchoredPosition().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayDestroyTargetsStartTweensAndThrow) {
    const auto replace = [this] {
        object.DestroyImmediate();
        // Fifty tweens are started while the running ones are being gone through, so that the list
        // has to grow under the loop. The tween of y loses its target here and must not call back.
        for (int i = 0; i < 50; ++i)
            Tween::Start(*this, {}, 0, {}, {.onComplete = Count()});
    };
    // The tween lasts a second but is expected to throw only once, so the first exception ends it.
    Tween::Start(*this, {}, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::AnchoredX(transform, 1, 0, {.onComplete = {this, replace}});
    Tweens::AnchoredY(transform, 1, 0.1f, {.onComplete = Count()});
    Wait(1);
    EXPECT_EQ(completions, 50);
    EXPECT_EQ(console.Take(LogType::Exception).size(), 1u);
}

TEST_F(TweenTest, TypingNeverSplitsACharacterOrLeavesATagOpen) {
    auto& text = object.AddComponent<Text>();
    Tweens::Typing(text, "1<2<color=#FF0000>红包</color>到", 6);
    Wait(4.5);
    // After 4.5 of 6 seconds four of the six visible characters are shown. Tags take no time, and
    // the open one is closed early.
    EXPECT_EQ(text.GetText(), "1<2<color=#FF0000>红</color>");
    Wait(2);
    EXPECT_EQ(text.GetText(), "1<2<color=#FF0000>红包</color>到");
}

} // namespace
} // namespace sorrelwick::test
