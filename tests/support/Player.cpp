/*
 * Plays the game as a finger and keyboard would, addressing objects by name paths. Find and Get
 * look a path up in the scene, Reach makes sure that a press at the object's centre would arrive
 * there, and Do feeds one event and runs one frame. Waiting runs frames until a condition holds.
 * What cannot be done throws with the object and the reason, so a test stops at the step that
 * failed.
 */
#include "support/Player.h"

#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/core/Utf8.h"
#include "platform/display/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "support/RunFixture.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace sorrelwick::test {
namespace {

using Kind = InputEvent::Kind;

// Being marked as not returning lets functions with a result end in this call without a return
// statement.
[[noreturn]] void GiveUp(const std::string& reason) {
    throw std::runtime_error(reason);
}

void CollectMatches(const std::vector<SceneObject*>& objects, std::string_view path,
                    std::vector<SceneObject*>& matches) {
    // Each part of a path may lie at any depth below the one before, so "Window/Icon" also finds
    // Window/List/Icon. Matches that start at this level are collected first, then the whole path
    // is tried among the children. An object can be collected twice when names repeat along a
    // branch, which does no harm to a search that takes the first fitting match.
    const auto slash = path.find('/');
    for (SceneObject* object : objects) {
        // The container of a window's pool has the window's name, but lies on the hidden layer.
        if (object->Name() != path.substr(0, slash) || object->Layer() == SceneObject::HiddenLayer)
            continue;
        if (slash == path.npos)
            matches.push_back(object);
        else
            CollectMatches(object->Children(), path.substr(slash + 1), matches);
    }
    for (const SceneObject* object : objects)
        CollectMatches(object->Children(), path, matches);
}

/// Why a press at the object's centre would not reach it; empty when it would.
std::string Obstacle(const SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return "is hidden";
    const Vector2 center = Player::CenterOf(object);
    if (!Rect::FromCorners({}, Screen::Size()).Contains(center))
        return fmt::format("is off screen, at ({}, {})", center.x, center.y);
    const SceneObject* hit = GraphicRaycaster::Raycast(center);
    if (!hit)
        return "takes no presses";
    // A caption on a button takes no press itself, but the button around it does, so such an
    // object counts as reachable. An object with a press handler of its own gets no such
    // allowance.
    const SceneObject* control = EventSystem::PressTargetAt(center);
    const bool isCaption = control && object.IsInside(*control) && !object.GetComponent<IPressHandler>();
    // A hit on a child counts as a hit on the object.
    return hit->IsInside(object) || isCaption ? "" : "is covered by " + hit->Path();
}

SceneObject& GetActive(std::string_view path) {
    SceneObject& object = Player::Get(path);
    if (!object.IsActiveInHierarchy())
        GiveUp(object.Path() + " is hidden");
    return object;
}

} // namespace

void Player::TapAt(Vector2 screenPoint) {
    // Nothing is checked here: the touch goes to whatever lies at the point. Callers that mean a
    // certain object get the point from Reach.
    TouchDown(screenPoint);
    TouchUp();
}

void Player::LongPress(std::string_view path, double seconds) {
    TouchDown(Reach(Get(path)));
    Wait(seconds);
    TouchUp();
}

void Player::Drag(std::string_view path, Vector2 distance, double seconds) {
    const Vector2 start = Reach(Get(path));
    // A time shorter than one frame still gives one move, without which the pointer would never
    // leave its start.
    const int frames = std::max(1, static_cast<int>(seconds / RunFixture::FrameSeconds));
    TouchDown(start);
    // Each point is worked out from the start and not from the previous one, so no rounding adds
    // up and the last move ends at the full distance.
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(start + distance * (static_cast<float>(frame) / static_cast<float>(frames)));
    TouchUp();
}

void Player::Scroll(std::string_view path, float notches) {
    Do({.kind = Kind::Wheel, .position = Reach(Get(path)), .wheel = {0, notches}});
}

void Player::Type(std::string_view text) {
    Do({.kind = Kind::Text, .text = std::string(text)});
}

void Player::Fill(std::string_view path, std::string_view text) {
    const Ref field = Get<InputField>(path);
    Tap(path);
    if (!field->IsFocused())
        GiveUp(fmt::format("{} does not take the keyboard", path));
    // With the caret at the end, one Backspace for each character empties the field. The count is
    // in characters and not in bytes, as a Chinese character takes three bytes in UTF-8.
    PressKey(Key::End);
    // These events are queued without running a frame. Type then adds the text behind them and
    // steps, so the old content is deleted before the new one is entered.
    for (auto length = utf8::Length(field->GetText()); length > 0; --length)
        Input::Current().Feed({.kind = Kind::KeyRepeat, .key = Key::Backspace});
    Type(text);
}

void Player::PressKey(Key key) {
    Do({.kind = Kind::KeyDown, .key = key});
    Do({.kind = Kind::KeyUp, .key = key});
}

bool Player::Sees(std::string_view path) {
    const SceneObject* object = Find(path);
    // Being active is enough here: an object that is covered or off screen is still seen. CanTap
    // is the stricter question.
    return object && object->IsActiveInHierarchy();
}

bool Player::CanTap(std::string_view path) {
    const SceneObject* object = Find(path);
    return object && Obstacle(*object).empty();
}

std::string Player::Read(std::string_view path) {
    const SceneObject& object = GetActive(path);
    // The field comes first, so that its own content is returned and not whichever label is found
    // among its children.
    if (const auto* field = object.GetComponent<InputField>())
        return field->GetText();
    if (const auto* label = object.GetComponentInChildren<Text>())
        return label->GetText();
    GiveUp(object.Path() + " shows no text");
}

std::string Player::ReadAll(std::string_view path) {
    std::string lines;
    for (const Text* label : GetActive(path).GetComponentsInChildren<Text>())
        lines += label->GetText() + '\n';
    return lines;
}

void Player::Wait(double seconds) {
    m_run.Wait(seconds);
}

void Player::WaitUntil(std::string_view what, const Delegate<bool()>& condition, double seconds) {
    if (!m_run.WaitUntil(condition, seconds))
        GiveUp(fmt::format("Waited {} s in vain until {}", seconds, what));
}

void Player::WaitFor(std::string_view path, double seconds) {
    const auto isThere = [path] { return Sees(path); };
    WaitUntil(fmt::format("{} is shown", path), isThere, seconds);
}

void Player::WaitUntilGone(std::string_view path, double seconds) {
    const auto isGone = [path] { return !Sees(path); };
    WaitUntil(fmt::format("{} is gone", path), isGone, seconds);
}

void Player::TapWhenReady(std::string_view path, double seconds) {
    // A control that is still moving in would slip from under the finger.
    std::optional<Vector2> lastCenter;
    // Ready takes two looks at nearly the same centre, so the first look never succeeds. The
    // distance allowed between them is a quarter of what would count as a drag. Objects without a
    // Control need to be reachable and steady, while a Control must also be enabled and
    // interactable.
    const auto isReady = [&] {
        if (!CanTap(path))
            return false;
        const SceneObject& object = Get(path);
        const auto* control = object.GetComponent<Control>();
        const Vector2 center = CenterOf(object);
        const auto previous = std::exchange(lastCenter, center);
        const bool isSteady = previous && (center - *previous).Length() < EventSystem::DragThreshold / 4;
        return isSteady && EventSystem::Current().IsEnabled() &&
               (!control || (control->IsEnabled() && control->IsInteractable()));
    };
    if (!m_run.WaitUntil(isReady, seconds)) {
        // Throws the exact reason if the object is missing, hidden or covered. The general message
        // below is left for one that could be pressed but kept moving or was switched off.
        Reach(Get(path));
        GiveUp(fmt::format("{} stayed switched off or in motion for {} s", path, seconds));
    }
    Tap(path);
}

void Player::Screenshot(std::string_view name) {
    // Goes two folders up from the running program, whatever the working directory is:
    // /build/tests/run writes to /build/gallery. The link read here exists on Linux.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto path = buildFolder / "gallery" / fmt::format("{}.png", name);
    std::filesystem::create_directories(path.parent_path());
    // The flush brings a failed write to light while the stream's state can still be checked.
    // Without it, the error might first occur in the destructor and go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << Screen::Capture()->EncodePng() << std::flush))
        GiveUp("Cannot write " + path.string());
}

SceneObject* Player::Find(std::string_view path) {
    std::vector<SceneObject*> matches;
    CollectMatches(SceneGraph::Current().Roots(), path, matches);
    // An active match wins over hidden ones that come earlier. If all are hidden, the first is
    // returned, so the caller can tell a hidden object from a missing one.
    for (SceneObject* match : matches)
        if (match->IsActiveInHierarchy())
            return match;
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& Player::Get(std::string_view path) {
    if (SceneObject* object = Find(path))
        return *object;
    GiveUp(fmt::format("There is no {}", path));
}

Vector2 Player::CenterOf(const SceneObject& object) {
    return ScreenRectOf(object.Transform()).Center();
}

Vector2 Player::Reach(const SceneObject& object) {
    if (const std::string obstacle = Obstacle(object); !obstacle.empty())
        GiveUp(fmt::format("{} {}", object.Path(), obstacle));
    return CenterOf(object);
}

void Player::Do(InputEvent event) {
    Input::Current().Feed(std::move(event));
    // One frame for each event keeps a press and its release in different frames.
    m_run.Step();
}

} // namespace sorrelwick::test
