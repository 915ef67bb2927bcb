#pragma once

#include "app/config/VantleItems.h"

namespace sorrelwick {

struct HttpResponse;

/// The requests for one item of the remote configuration, with their time-out and the item's actions.
class VantleRequest final : public Trackable {
public:
    explicit VantleRequest(const VantleItemRule& rule) : m_rule(rule) {}

    void Load(VantleMgr::Loaded onSuccess, Action onFail);
    void LoadWithRetry(const VantleMgr::Loaded& onSuccess, const VantleMgr::AttemptFailed& onFail);

private:
    std::string Address() const;
    void OnResponse(int serial, const HttpResponse& response);
    void OnTimeOut();
    void Fail();
    void Disarm();

    const VantleItemRule& m_rule;
    VantleMgr::Loaded m_onSuccess;
    Action m_onFail;
    int m_timerId = 0;
    /// Requests are numbered from 1.
    int m_lastSent = 0;
    int m_lastTimedOut = 0;
};

} // namespace sorrelwick
