#pragma once

#include "platform/core/Delegate.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"

#include <string_view>

namespace sorrelwick {

class RectTransform;

enum class LoopKind { Restart, PingPong };

struct TweenOptions {
    static constexpr int Forever = -1;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// How many times it plays; the way back of a ping-pong counts as one.
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool ignoresTimeScale = false;
    Action onComplete;
};

/// How a killed tween ends: where it is, or at its end value and with its completion callback.
enum class TweenEnd { Abandon, Complete };

/// A handle to a value changing over time; dropping the handle does not stop it. See also `Tweens`.
///
/// A tween first moves in the next `Animation` phase, and ends there if its duration is not positive. It dies
/// silently with its target.
class Tween {
public:
    /// Is given the eased progress, from 0 to 1.
    using Step = ActionOf<float>;

    Tween() = default;

    /// A new tween abandons a running one of the same `property` of the same target, unless that is empty.
    /// "position" and "position.x" count as the same; "position.x" and "position.y" do not.
    static Tween Start(const Trackable& target, std::string_view property, float duration, Step step,
                       TweenOptions options = {});

    /// Hands `apply` a float, vector or colour on its way from one value to the other.
    template <class T>
    static Tween Value(const Trackable& target, T from, std::type_identity_t<T> to, float duration,
                       std::type_identity_t<ActionOf<T>> apply, TweenOptions options = {}) {
        const auto step = [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); };
        return Start(target, {}, duration, step, std::move(options));
    }

    bool IsActive() const;
    void Kill(TweenEnd end = TweenEnd::Abandon) const;

    static void KillAll(const Trackable& target, TweenEnd end = TweenEnd::Abandon);
    /// The tweens of a transform have its object as their target.
    static void KillAll(const RectTransform& transform, TweenEnd end = TweenEnd::Abandon);

private:
    struct Running;
    class List;

    explicit Tween(std::weak_ptr<Running> running) : m_running(std::move(running)) {}

    std::weak_ptr<Running> m_running;
};

} // namespace sorrelwick
