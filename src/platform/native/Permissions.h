#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

enum class PermissionState { Denied, Granted, ShouldAsk };

/// The phone's run-time permissions, by names such as "android.permission.READ_PHONE_STATE". Reach it as
/// `RunState::Get<IPermissionService>()`; on the desktop a stand-in installs it.
class IPermissionService {
public:
    virtual ~IPermissionService() = default;

    virtual PermissionState Check(std::string_view permission) const = 0;
    /// Asks for all of them together, and returns with the new states in the same order.
    virtual std::vector<PermissionState> Request(const std::vector<std::string>& permissions) = 0;
};

} // namespace sorrelwick
