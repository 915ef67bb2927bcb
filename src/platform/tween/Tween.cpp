/*
 * Runs the tweens from one list, which advances them in each `Animation` phase. `Start` ends the
 * tweens that the new one displaces and adds it to the list; `Advance` turns elapsed time into
 * eased progress for the step, and `End` finishes a tween early or on time. The list owns the
 * tweens and the handles only watch them, so a handle reads as inactive once its entry is erased.
 */
#include "platform/tween/Tween.h"

#include "platform/core/RunState.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace sorrelwick {

namespace {

bool Covers(std::string_view whole, std::string_view part) {
    // The dot makes "position" cover "position.x" but not a longer word such as "positions".
    return part.starts_with(whole) && (part.size() == whole.size() || part[whole.size()] == '.');
}

bool Overlap(std::string_view a, std::string_view b) {
    return !a.empty() && !b.empty() && (Covers(a, b) || Covers(b, a));
}

} // namespace

struct Tween::Running {
    bool IsActive() const { return !isOver && target; }
    bool IsEndless() const { return options.loops == TweenOptions::Forever; }

    void Advance() {
        elapsed += options.ignoresTimeScale ? FrameTime::UnscaledDelta() : FrameTime::Delta();
        const double played = elapsed - options.delay;
        if (played < 0)
            return;
        // A duration that is not positive ends even an endless tween, and never reaches the
        // division below. Otherwise a duration of 0.5 with three loops completes after 1.5
        // seconds, not counting the delay.
        if (duration <= 0 || (!IsEndless() && played >= double{duration} * options.loops))
            return End(TweenEnd::Complete);

        double loop = 0;
        // Splits the time into finished loops and a fraction: 1.2 seconds at a duration of 0.5
        // give loop 2 and time 0.4. On the way back the time is mirrored before easing, so the
        // movement retraces its curve.
        const auto time = static_cast<float>(std::modf(played / duration, &loop));
        step(Evaluate(options.ease, IsWayBack(static_cast<long long>(loop)) ? 1 - time : time));
    }

    void End(TweenEnd end) {
        // Set before the callbacks run, so that one which kills this tween, or starts another on
        // its property, does not end it a second time.
        isOver = true;
        if (end == TweenEnd::Abandon)
            return;
        // A ping-pong with an even number of loops finishes on a way back, so it completes at its
        // start value.
        step(IsWayBack(options.loops - 1) ? 0 : 1);
        options.onComplete();
    }

    bool IsWayBack(long long loop) const { return options.loopKind == LoopKind::PingPong && loop % 2 == 1; }

    Ref<const Trackable> target;
    std::string property;
    float duration;
    Step step;
    TweenOptions options;
    double elapsed = 0;
    bool isOver = false;
};

/// Callbacks may start and kill tweens at any time, so entries leave only at the end of an update.
class Tween::List final : public Trackable {
public:
    List() { Application::Current().On(Phase::Animation) += {this, &List::Update}; }

    void Add(std::shared_ptr<Running> tween) { m_tweens.push_back(std::move(tween)); }

    /// Visits the active tweens, but not those that are started meanwhile.
    template <class Visit>
    void ForEachActive(Visit visit) {
        // The count is fixed beforehand and entries are found by index, because a callback may add
        // a tween and move the vector's storage. The tween itself stays in place behind its
        // pointer.
        for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
            if (Running& tween = *m_tweens[i]; tween.IsActive())
                visit(tween);
    }

private:
    void Update() {
        ForEachActive([](Running& tween) {
            try {
                tween.Advance();
            } catch (...) {
                // A tween that throws is dropped without further callbacks, and the others still
                // get their update.
                tween.End(TweenEnd::Abandon);
                Console::WriteCurrentException();
            }
        });
        std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<Running>> m_tweens;
};

Tween Tween::Start(const Trackable& target, std::string_view property, float duration, Step step,
                   TweenOptions options) {
    List& list = RunState::Get<List>();
    // Done before the new tween is added, which would otherwise match itself.
    list.ForEachActive([&](Running& other) {
        if (other.target == &target && Overlap(other.property, property))
            other.End(TweenEnd::Abandon);
    });
    const auto tween = std::make_shared<Running>(
        Running{&target, std::string(property), duration, std::move(step), std::move(options)});
    list.Add(tween);
    return Tween(tween);
}

bool Tween::IsActive() const {
    const auto running = m_running.lock();
    return running && running->IsActive();
}

void Tween::Kill(TweenEnd end) const {
    if (const auto running = m_running.lock(); running && running->IsActive())
        running->End(end);
}

void Tween::KillAll(const Trackable& target, TweenEnd end) {
    if (List* list = RunState::Find<List>())
        list->ForEachActive([&](Running& tween) {
            if (tween.target == &target)
                tween.End(end);
        });
}

void Tween::KillAll(const RectTransform& transform, TweenEnd end) {
    KillAll(transform.Object(), end);
}

} // namespace sorrelwick
