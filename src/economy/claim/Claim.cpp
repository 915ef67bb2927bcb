#include "economy/claim/Claim.h"

#include "economy/claim/GetMoneyTakeItWindow.h"
#include "ui/window/UIManager.h"
#include "ui/window/UISystemEvent.h"

#include <deque>

namespace sorrelwick {

namespace {

/// The window manager drops an open that comes while the window is loading, open or closing. Dropped with it
/// would be the claim's next action, on which the quiz waits.
class ClaimQueue : public Trackable {
public:
    ClaimQueue() {
        UISystemEvent::RegisterEvent(m_window, UIEvent::OnClosed,
                                     {this, [this](UIWindowBase&, const UIParams&) { OpenNext(); }});
    }

    void Add(const Claim& claim) {
        m_waiting.push_back(claim);
        OpenNext();
    }

private:
    void OpenNext() {
        if (m_waiting.empty() || UIManager::GetUI(m_window) || UIManager::GeIsCreating(m_window))
            return;
        const Claim claim = std::move(m_waiting.front());
        m_waiting.pop_front();
        UIManager::OpenUIWindow(m_window, {claim.gold, claim.needAds, claim.nextAction, claim.type});
    }

    const std::string m_window = TypeName<GetMoneyTakeItWindow>();
    std::deque<Claim> m_waiting;
};

} // namespace

void OpenClaim(const Claim& claim) {
    RunState::Get<ClaimQueue>().Add(claim);
}

} // namespace sorrelwick
