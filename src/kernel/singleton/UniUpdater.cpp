#include "kernel/singleton/UniUpdater.h"

#include <deque>
#include <mutex>

namespace sorrelwick {

class UniUpdater::ActionQueue {
public:
    void Add(Action action) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(action));
    }

    /// Each action is taken out before it runs, so that one that throws makes none run twice.
    void Drain() {
        AdmitWaiting();
        while (!m_due.empty()) {
            const Action action = std::move(m_due.front());
            m_due.pop_front();
            action();
        }
    }

private:
    void AdmitWaiting() {
        const std::lock_guard lock(m_mutex);
        for (Action& action : m_waiting)
            m_due.push_back(std::move(action));
        m_waiting.clear();
    }

    std::mutex m_mutex;
    std::vector<Action> m_waiting;
    /// The main thread's own.
    std::deque<Action> m_due;
};

UniUpdater::UniUpdater() : m_actions(std::make_unique<ActionQueue>()) {}

UniUpdater::~UniUpdater() = default;

void UniUpdater::ExecuteUpdateAction(Action action) {
    if (action)
        m_actions->Add(std::move(action));
}

void UniUpdater::FixedUpdate(float elapseSeconds, float realElapseSeconds) {
    Uni_FixedUpdate({elapseSeconds, realElapseSeconds});
}

void UniUpdater::Update(float elapseSeconds, float realElapseSeconds) {
    Uni_Update({elapseSeconds, realElapseSeconds});
    m_actions->Drain();
}

void UniUpdater::LateUpdate(float elapseSeconds, float realElapseSeconds) {
    Uni_LateUpdate({elapseSeconds, realElapseSeconds});
}

} // namespace sorrelwick
