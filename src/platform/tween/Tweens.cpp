/*
 * Builds tweens of common properties by pairing a getter and a setter with a property name and
 * passing a step to `Tween::Start`. `Animate` handles whole values, and `AnimateAxis` narrows a
 * vector to one coordinate before using it. The name and the target together decide which running
 * tweens a new one replaces. `Typing` goes its own way, as it rebuilds a string from the progress
 * instead of interpolating between two values.
 */
#include "platform/tween/Tweens.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Utf8.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace sorrelwick {

namespace {

const Trackable& TargetOf(const Component& component) {
    return component;
}

// Uses the object, not the transform, to match the `Tween::KillAll` that takes a transform; with
// another target, that call would not find these tweens.
const Trackable& TargetOf(const RectTransform& transform) {
    return transform.Object();
}

/// The step may point at the subject, since it never runs once its target is gone.
template <class Subject, class Get, class Set, class T>
Tween Animate(Subject& subject, std::string_view property, Get get, Set set, T to, float duration,
              TweenOptions options) {
    // `from` stays empty until the first step, which comes after the delay, so changes made while
    // waiting count. The lambda is mutable because it keeps that value for the later steps. At
    // progress 1 it sets `to` itself, free of rounding.
    auto step = [&subject, get, set, to, from = std::optional<T>()](float progress) mutable {
        if (!from)
            from = std::invoke(get, subject);
        std::invoke(set, subject, progress == 1 ? to : Lerp(*from, to, progress));
    };
    return Tween::Start(TargetOf(subject), property, duration, std::move(step), std::move(options));
}

/// Animates one coordinate of a transform's vector, and leaves the others to whoever changes them.
Tween AnimateAxis(RectTransform& transform, std::string_view property, Vector3 (RectTransform::*get)() const,
                  void (RectTransform::*set)(Vector3), float Vector3::*axis, float to, float duration,
                  TweenOptions options) {
    const auto getAxis = [=](const RectTransform& subject) { return (subject.*get)().*axis; };
    const auto setAxis = [=](RectTransform& subject, float value) {
        // Read afresh at each step: a vector kept from the start would undo what a tween of
        // another axis has done since.
        Vector3 vector = (subject.*get)();
        vector.*axis = value;
        (subject.*set)(vector);
    };
    return Animate(transform, property, getAxis, setAxis, to, duration, std::move(options));
}

/// The length of the rich-text tag that the text starts with, or 0.
std::size_t TagLength(std::string_view text) {
    constexpr std::string_view Starts[] = {
        "<b>", "<i>", "<color=", "<size=", "</b>", "</i>", "</color>", "</size>"};
    const bool isTag =
        std::ranges::any_of(Starts, [&](std::string_view start) { return text.starts_with(start); });
    // Without a closing bracket `find` gives `npos`, and adding 1 wraps it to 0, so an unfinished
    // tag counts as plain characters.
    return isTag ? text.find('>') + 1 : 0;
}

/// The text with all its tags but only its first characters, of which it counts `remaining` down.
std::string Reveal(std::string_view text, bool isRich, std::ptrdiff_t& remaining) {
    std::string shown;
    // Tags are copied even when the count has run out, so that those opened are also closed:
    // "<b>Hi</b>" with 1 remaining gives "<b>H</b>". Characters past the limit are still taken off
    // the text and counted, which leaves `remaining` at -1 here.
    while (!text.empty()) {
        if (const std::size_t length = isRich ? TagLength(text) : 0) {
            shown += text.substr(0, length);
            text.remove_prefix(length);
        } else if (const char32_t character = utf8::PopFront(text); remaining-- > 0) {
            utf8::Append(shown, character);
        }
    }
    return shown;
}

} // namespace

// Shares the name "position" with the local and world versions, since they all move the same
// object: starting one abandons the others, and also a tween of a single axis.
Tween Tweens::AnchoredPosition(RectTransform& transform, Vector2 to, float duration, TweenOptions options) {
    return Animate(transform, "position", &RectTransform::AnchoredPosition,
                   &RectTransform::SetAnchoredPosition, to, duration, std::move(options));
}

// Can run beside `AnchoredY`, because neither name covers the other, but a tween of the whole
// position replaces it.
Tween Tweens::AnchoredX(RectTransform& transform, float to, float duration, TweenOptions options) {
    return AnimateAxis(transform, "position.x", &RectTransform::AnchoredPosition3D,
                       &RectTransform::SetAnchoredPosition3D, &Vector3::x, to, duration, std::move(options));
}

Tween Tweens::AnchoredY(RectTransform& transform, float to, float duration, TweenOptions options) {
    return AnimateAxis(transform, "position.y", &RectTransform::AnchoredPosition3D,
                       &RectTransform::SetAnchoredPosition3D, &Vector3::y, to, duration, std::move(options));
}

Tween Tweens::LocalPosition(RectTransform& transform, Vector3 to, float duration, TweenOptions options) {
    return Animate(transform, "position", &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, to,
                   duration, std::move(options));
}

Tween Tweens::LocalY(RectTransform& transform, float to, float duration, TweenOptions options) {
    return AnimateAxis(transform, "position.y", &RectTransform::LocalPosition,
                       &RectTransform::SetLocalPosition, &Vector3::y, to, duration, std::move(options));
}

Tween Tweens::WorldPosition(RectTransform& transform, Vector3 to, float duration, TweenOptions options) {
    return Animate(transform, "position", &RectTransform::Position, &RectTransform::SetPosition, to, duration,
                   std::move(options));
}

Tween Tweens::Scale(RectTransform& transform, Vector3 to, float duration, TweenOptions options) {
    return Animate(transform, "scale", &RectTransform::LocalScale, &RectTransform::SetLocalScale, to,
                   duration, std::move(options));
}

// Interpolates the plain number and does not look for the shorter way: from 350, a target of 10
// turns back through 340 degrees, while 370 turns on through 20.
Tween Tweens::RotationZ(RectTransform& transform, float to, float duration, TweenOptions options) {
    return AnimateAxis(transform, "rotation", &RectTransform::LocalEulerAngles,
                       &RectTransform::SetLocalEulerAngles, &Vector3::z, to, duration, std::move(options));
}

// The target is the group itself and not its object, so killing the tweens of the transform leaves
// this one running.
Tween Tweens::Alpha(CanvasGroup& group, float to, float duration, TweenOptions options) {
    return Animate(group, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration,
                   std::move(options));
}

Tween Tweens::GraphicColor(Graphic& graphic, Color to, float duration, TweenOptions options) {
    return Animate(graphic, "color", &Graphic::GetColor, &Graphic::SetColor, to, duration,
                   std::move(options));
}

Tween Tweens::FillAmount(Image& image, float to, float duration, TweenOptions options) {
    return Animate(image, "fill", &Image::FillAmount, &Image::SetFillAmount, to, duration,
                   std::move(options));
}

Tween Tweens::SliderValue(Slider& slider, float to, float duration, TweenOptions options) {
    return Animate(slider, "value", &Slider::Value, &Slider::SetValue, to, duration, std::move(options));
}

Tween Tweens::Typing(Text& text, std::string content, float duration, TweenOptions options) {
    const bool isRich = text.Style().richText;
    std::ptrdiff_t shortfall = 0;
    // A dry run that allows no characters, just to count them: each one takes the shortfall down
    // by 1, so five characters leave -5. Tags are not counted.
    Reveal(content, isRich, shortfall);
    const auto step = [&text, content = std::move(content), isRich, length = -shortfall](float progress) {
        // Rounds down, so nine characters at half progress show four, and the last appears only at
        // the end. The count is made anew for each step because `Reveal` uses it up.
        auto count = static_cast<std::ptrdiff_t>(static_cast<float>(length) * progress);
        text.SetText(Reveal(content, isRich, count));
    };
    // There is no start value to read, so this bypasses `Animate`. The text keeps its former
    // content until the delay is over.
    return Tween::Start(text, "text", duration, step, std::move(options));
}

} // namespace sorrelwick
