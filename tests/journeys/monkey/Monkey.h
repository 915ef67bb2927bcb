#pragma once

#include "support/Dice.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {

/// A player who does anything at all. Each input is announced before it is made.
class Monkey {
public:
    Monkey(Journey& journey, Dice& dice, ActionOf<const std::string&> announce)
        : m_journey(journey), m_player(journey.player), m_dice(dice), m_announce(std::move(announce)) {}

    /// One input, and the pause after it.
    void Act();
    /// One input of a player who wants to get back to the quiz, and does not give up by pressing back twice.
    void SeekQuestion();
    /// Taps the right answer, if there is one to tap.
    void AnswerRight();
    /// Lets time pass in few, long frames.
    void Idle(double seconds);

private:
    /// Every control that a finger can reach now.
    static std::vector<SceneObject*> Pressable();
    Vector2 AnyPoint();

    void Tap(const SceneObject& control);
    /// Mostly one of the topmost window.
    void TapControl();
    void TapFeature();
    /// Waits for a covering ad to end, and closes it.
    void WatchAd();
    void TapTwice();
    void TapTwoInOneFrame();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void FillForm();
    void TypeAnything();
    void PressBack();
    void LeaveAndReturn();
    void Linger();

    std::string SensibleEntry(std::string_view field);

    Journey& m_journey;
    GamePlayer& m_player;
    Dice& m_dice;
    ActionOf<const std::string&> m_announce;
};

} // namespace sorrelwick::test
