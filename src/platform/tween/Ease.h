#pragma once

namespace sorrelwick {

/// The shapes of a movement. Each curve comes in four forms, always in this order.
enum class Ease {
    // clang-format off
    Linear,
    InQuad,   OutQuad,   InOutQuad,   OutInQuad,
    InCubic,  OutCubic,  InOutCubic,  OutInCubic,
    InQuart,  OutQuart,  InOutQuart,  OutInQuart,
    InQuint,  OutQuint,  InOutQuint,  OutInQuint,
    InSine,   OutSine,   InOutSine,   OutInSine,
    InExpo,   OutExpo,   InOutExpo,   OutInExpo,
    InBack,   OutBack,   InOutBack,   OutInBack,
    InBounce, OutBounce, InOutBounce, OutInBounce,
    // clang-format on
};

/// How far the movement has come at `time`: exactly 0 up to time 0, and exactly 1 from time 1.
float Evaluate(Ease ease, float time);

} // namespace sorrelwick
