/*
 * Moves a content object within its parent by drags, the wheel and leftover speed. `Measure()`
 * turns the present transforms into an offset and its slack; drags, the wheel and coasting first
 * move the content, then measure again and take back the overshoot. `LateUpdate()` coasts while
 * there is no drag, tracks the speed during one, and raises the signal when position or slack has
 * changed. `Position()` and `InViewport()` reach through the content, so it has to exist when they
 * are called.
 */
#include "platform/widgets/ScrollRect.h"

#include "platform/canvas/ScreenSpace.h"
#include "platform/loop/FrameTime.h"
#include "platform/template/Properties.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

namespace {

constexpr float Vector2::*BothAxes[] = {&Vector2::x, &Vector2::y};

constexpr float WheelStep = 120;
/// Rates of exponential decay, per second.
constexpr float Friction = 2, BrakingPastEnd = 30, Spring = 12, VelocitySmoothing = 20;
/// Below these, in units a second and in units, the content counts as at rest.
constexpr float RestingSpeed = 10, RestingDistance = 0.5f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: ever less, and never out of view.
float RubberBand(float pull, float viewSize) {
    constexpr float Give = 0.5f;
    // A pull of 100 in a view of 400 gives 100 * 0.5 * 400 / 450, about 44. However long the pull,
    // the result stays below 400.
    return viewSize > 0 ? pull * Give * viewSize / (viewSize + std::abs(pull) * Give) : 0;
}

} // namespace

Vector2 ScrollRect::Travel::Overshoot() const {
    // An offset of -20 gives -20, and moving the content by that brings the offset back to 0. The
    // slack must not be negative, or the clamp is undefined.
    return offset - Vector2{std::clamp(offset.x, 0.f, slack.x), std::clamp(offset.y, 0.f, slack.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Travel travel = Measure();
    Vector2 position;
    // Without slack there is nothing to divide by, so the axis reads 1 if its offset exceeds the
    // resting distance, else 0.
    for (const auto axis : BothAxes)
        position.*axis = travel.slack.*axis > 0 ? travel.offset.*axis / travel.slack.*axis
                                                : static_cast<float>(travel.offset.*axis > RestingDistance);
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Travel travel = Measure();
    const Vector2 present = NormalizedPosition();
    Vector2 distance;
    // An axis already at the wanted position is not moved at all. With a slack of 300 and an
    // offset of 100, a position of 0.5 moves the content by 100 - 150 = -50.
    for (const auto axis : BothAxes)
        if (std::isfinite(position.*axis) && position.*axis != present.*axis)
            distance.*axis = travel.offset.*axis - position.*axis * travel.slack.*axis;
    StopMovement();
    MoveBy(distance);
}

void ScrollRect::Configure(const Properties& properties) {
    properties.Read("content", m_content);
    properties.Read("horizontal", horizontal);
    properties.Read("vertical", vertical);
    properties.Read("inertia", hasInertia);
    properties.ReadChoice("movement", movement,
                          {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}});
}

void ScrollRect::OnDisable() {
    m_isDragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!HasContent())
        return;
    const float seconds = FrameTime::UnscaledDelta();
    // During a drag the old speed keeps a weight of exp(-20 * seconds), about 0.72 at 60 frames a
    // second, which smooths uneven pointer events.
    if (!m_isDragging)
        Coast(seconds);
    else if (hasInertia && seconds > 0)
        m_velocity =
            Lerp((Position() - m_lastPosition) / seconds, m_velocity, Decay(VelocitySmoothing, seconds));

    const Vector2 slack = Measure().slack;
    if (Position() != m_lastPosition || slack != m_lastSlack) {
        // Stored before the signal, so that a move made by a listener is noticed in the next
        // frame.
        m_lastPosition = Position();
        m_lastSlack = slack;
        valueChanged.RaiseGuarded(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    m_isDragging = HasContent();
    // Takes the pointer's place before this event's movement, so that the first `OnDrag()` makes
    // up for that movement too.
    if (m_isDragging)
        m_grip = Position() - InViewport(pointer.position - pointer.delta);
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
    if (!m_isDragging || !HasContent())
        return;
    MoveBy((m_grip + InViewport(pointer.position) - Position()) * Axes());
    // The move above restores the full pull each time, so the damping does not add up. An elastic
    // pull of 100 in a view of 400 is taken back by about 56.
    const Travel travel = Measure();
    Vector2 correction = travel.Overshoot();
    if (movement == Movement::Elastic)
        for (const auto axis : BothAxes)
            correction.*axis -= RubberBand(correction.*axis, travel.viewSize.*axis);
    MoveBy(correction * Axes());
}

void ScrollRect::OnWheel(const PointerEvent& pointer) {
    Vector2 notches = pointer.delta;
    if (!vertical)
        notches.x -= notches.y; // the usual wheel also serves a row
    StopMovement();
    MoveBy(notches * Axes() * -WheelStep);
    // The wheel stops at the ends, even where the movement is elastic.
    MoveBy(Measure().Overshoot() * Axes());
}

bool ScrollRect::HasContent() const {
    return m_content && m_content->Parent();
}

ScrollRect::Travel ScrollRect::Measure() const {
    if (!HasContent())
        return {};
    const RectTransform& content = m_content->Transform();
    const Rect view = m_content->Parent()->Transform().LocalRect();
    const Vector2 ownSize = content.Size() * content.LocalScale().XY();
    // Smaller content counts as being as large as the view, which keeps the slack from being
    // negative. Content 100 high in a view of 400, with a pivot of 1, thus rests at the top.
    const Vector2 size{std::max(ownSize.x, view.width), std::max(ownSize.y, view.height)};
    const Vector2 corner = content.LocalPosition().XY() - size * content.Pivot();
    return {view.Min() - corner, size - view.Size(), view.Size()};
}

Vector2 ScrollRect::Position() const {
    return m_content->Transform().AnchoredPosition();
}

void ScrollRect::MoveBy(Vector2 distance) {
    if (m_content)
        m_content->Transform().SetAnchoredPosition(Position() + distance);
}

Vector2 ScrollRect::InViewport(Vector2 screenPoint) const {
    return ScreenToLocalPoint(m_content->Parent()->Transform(), screenPoint);
}

void ScrollRect::Coast(float seconds) {
    constexpr float RoundingError = 0.01f;
    MoveBy(m_velocity * Axes() * (std::min(seconds, FrameTime::LongestScaledStep)));

    Vector2 correction = Measure().Overshoot() * Axes();
    for (const auto axis : BothAxes) {
        float& speed = m_velocity.*axis;
        float& overshoot = correction.*axis;
        // Correcting a mere rounding error could shift the content in frame after frame and raise
        // the signal each time.
        if (std::abs(overshoot) < RoundingError) {
            overshoot = 0;
            speed *= Decay(Friction, seconds);
        } else if (movement == Movement::Elastic && std::abs(overshoot) > RestingDistance) {
            overshoot *= 1 - Decay(Spring, seconds);
            speed *= Decay(BrakingPastEnd, seconds);
        } else {
            // Clamped content, and elastic content close to its end, goes all the way back at once
            // and stops.
            speed = 0;
        }
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
    }
    MoveBy(correction);
}

} // namespace sorrelwick
