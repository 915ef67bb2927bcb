#pragma once

#include <utility>

namespace sorrelwick {

/// Runs a clean-up when the scope ends, however it ends.
template <class CleanUp>
class [[nodiscard]] ScopeExit {
public:
    ScopeExit(CleanUp cleanUp) : m_cleanUp(std::move(cleanUp)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_cleanUp(); }

private:
    CleanUp m_cleanUp;
};

} // namespace sorrelwick
