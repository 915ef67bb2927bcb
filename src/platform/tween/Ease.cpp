#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace sorrelwick {

namespace {

enum class Form { In, Out, InOut, OutIn, Count };

using Curve = float (*)(float);

template <int Exponent>
float Power(float t) {
    return static_cast<float>(std::pow(t, Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Expo(float t) {
    return t > 0 ? std::exp2(10 * (t - 1)) : 0;
}

float Back(float t) {
    constexpr float Pull = 1.70158f; // overshoots by a tenth
    return t * t * ((Pull + 1) * t - Pull);
}

/// Four hops, each twice as long and four times as high as the last; the fourth ends at its top.
float Bounce(float t) {
    const float time = t * 2.75f;
    float start = 0;
    float halfLength = 0.125f;
    for (; halfLength < 1 && time >= start + 2 * halfLength; halfLength *= 2)
        start += 2 * halfLength;
    const float fromTop = time - start - halfLength;
    return halfLength * halfLength - fromTop * fromTop;
}

/// The "in" form of each curve, in the order of `Ease`.
constexpr Curve Curves[] = {Power<2>, Power<3>, Power<4>, Power<5>, Sine, Expo, Back, Bounce};

float Shape(Curve curve, Form form, float t) {
    if (form == Form::In)
        return curve(t);
    if (form == Form::Out)
        return 1 - curve(1 - t);
    const bool isFirstHalf = t < 0.5f;
    const Form half = isFirstHalf == (form == Form::InOut) ? Form::In : Form::Out;
    return isFirstHalf ? Shape(curve, half, 2 * t) / 2 : 0.5f + Shape(curve, half, 2 * t - 1) / 2;
}

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return time;
    constexpr int FormCount = static_cast<int>(Form::Count);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    return Shape(Curves[index / FormCount], static_cast<Form>(index % FormCount), time);
}

} // namespace sorrelwick
