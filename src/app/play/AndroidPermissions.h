#pragma once

#include "platform/native/Permissions.h"

#include <array>

namespace sorrelwick {

/// The three run-time permissions that the game asks for: location, phone and storage. A refusal is only
/// reported to analytics.
class AndroidPermissions {
public:
    /// Reads their states from the system.
    void CheckAndroidPermissions();
    void PreCheckAndroidPermissions();
    /// Asks for all three, and reports the answer for each that was undecided.
    void RequestAndroidPermissions();
    /// Asks only if one is undecided.
    void TryGetAndroidPermissions();

private:
    std::array<PermissionState, 3> m_states{};
};

} // namespace sorrelwick
