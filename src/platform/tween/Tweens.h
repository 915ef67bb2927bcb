#pragma once

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

#include <string>

namespace sorrelwick {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;

/// Tweens of the usual properties. Each starts from the value it finds when its delay is over.
///
///     Tweens::AnchoredY(tab.Transform(), 79, 0.2f, {.onComplete = {this, &Tabs::OnSettled}});
class Tweens {
public:
    static Tween AnchoredPosition(RectTransform& transform, Vector2 to, float duration,
                                  TweenOptions options = {});
    static Tween AnchoredX(RectTransform& transform, float to, float duration, TweenOptions options = {});
    static Tween AnchoredY(RectTransform& transform, float to, float duration, TweenOptions options = {});
    static Tween LocalPosition(RectTransform& transform, Vector3 to, float duration,
                               TweenOptions options = {});
    static Tween LocalY(RectTransform& transform, float to, float duration, TweenOptions options = {});
    static Tween WorldPosition(RectTransform& transform, Vector3 to, float duration,
                               TweenOptions options = {});
    static Tween Scale(RectTransform& transform, Vector3 to, float duration, TweenOptions options = {});
    /// From the present angle about z, read in [0, 360), through every degree up or down to `to`.
    static Tween RotationZ(RectTransform& transform, float to, float duration, TweenOptions options = {});

    static Tween Alpha(CanvasGroup& group, float to, float duration, TweenOptions options = {});
    static Tween GraphicColor(Graphic& graphic, Color to, float duration, TweenOptions options = {});
    static Tween FillAmount(Image& image, float to, float duration, TweenOptions options = {});
    static Tween SliderValue(Slider& slider, float to, float duration, TweenOptions options = {});
    /// Reveals a text character by character. Rich-text tags take no time and are never left open.
    static Tween Typing(Text& text, std::string content, float duration,
                        TweenOptions options = {.ease = Ease::Linear});
};

} // namespace sorrelwick
