#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "kernel/util/LenientAction.h"
#include "platform/math/Color.h"

#include <any>
#include <optional>

namespace sorrelwick {

class Graphic;

enum class InterpType {
    // clang-format off
    Default, Linear,
    InBack,    OutBack,  InOutBack,   OutInBack,
    InQuad,    OutQuad,  InoutQuad,
    InCubic,   OutCubic, InoutCubic,  OutInCubic,
    InQuart,   OutQuart, InOutQuart,  OutInQuart,
    InQuint,   OutQuint, InOutQuint,  OutInQuint,
    InSine,    OutSine,  InOutSine,   OutInSine,
    InExpo,    OutExpo,  InOutExpo,   OutInExpo,
    OutBounce, InBounce, InOutBounce, OutInBounce,
    // clang-format on
};

enum class RepeatType { Once, Loop, PingPang };

/// Told that an animation has ended. It takes the parameters that this was set up with, or nothing.
using AnimCallBack = LenientAction<const std::vector<std::any>&>;

struct AnimOptions {
    static constexpr int Forever = -1;

    float time = 0.5f;
    float delayTime = 0;
    InterpType interp = InterpType::Default;
    /// Also fades everything below the object, active or not, but for masks.
    bool isChild = true;
    bool isIgnoreTimeScale = false;
    RepeatType repeatType = RepeatType::Once;
    /// How many times a repeating fade plays.
    int repeatCount = Forever;
    /// Runs at the end of each play.
    AnimCallBack callBack;
    std::vector<std::any> parameter;
};

/// One running fade.
class AnimData {
public:
    AnimData(SceneObject& object, float from, float to, AnimOptions options);

    bool IsDone() const { return m_isDone; }

private:
    friend class AnimSystem;

    struct Target {
        Ref<Graphic> graphic;
        Color oldColor;
    };

    void Advance();
    void Repeat();
    void Show(float alpha) const;

    AnimOptions m_options;
    float m_from;
    float m_to;
    std::vector<Target> m_targets;
    float m_currentTime = 0;
    bool m_isDone = false;
};

/// Fades the graphics of an object, all to one alpha.
///
///     AnimSystem::UIAlpha(Object(), 0, 1, {.time = 0.1f, .callBack = animComplete});
class AnimSystem final : public TMonoSingleton<AnimSystem> {
public:
    /// Without `from` it starts at the alpha of the object's own graphic, or at 1.
    static std::shared_ptr<const AnimData> UIAlpha(SceneObject& animObject, std::optional<float> from,
                                                   float to, AnimOptions options = {});

private:
    void Update() override;

    std::vector<std::shared_ptr<AnimData>> m_animList;
};

} // namespace sorrelwick
